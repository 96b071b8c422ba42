// Every scene file and every object asset under content/ loads cleanly: no error line, every
// reference resolves, every bound method exists on its class. The folders of other formats are
// skipped here (kOtherFormats); their own checks extend this program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/scene/SceneLoader.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {
// Resource folders that hold other formats than objects: animator controllers, clips,
// timelines, texts, the room game's records, the interview data and materials.
constexpr std::array<std::string_view, 7> kOtherFormats = {"Controllers", "Clips",      "Timelines", "Texts",
                                                           "Boxtide",     "Interviews", "Materials"};
// The scene the level assets are loaded into; their "/Path" references resolve in it.
constexpr const char* kLevelScene = "Game";

std::vector<std::string> JsonFiles(const fs::path& dir, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    auto add = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == ".json") {
            std::string rel = fs::relative(e.path(), dir).replace_extension().generic_string();
            out.push_back(rel);
        }
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) add(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir)) add(e);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Errors() {
    std::string out;
    for (const LogEntry& e : Log::Entries()) {
        if (e.level == LogLevel::Error) out += "  " + e.text + "\n";
    }
    return out;
}

struct ContentFixture {
    ContentFixture() {
        Log::SetEcho(false);
        Log::Clear();
    }
    Engine engine;
};
}  // namespace

TEST(Content, TheSceneIndexListsScenesByIndexAndName) {
    ContentFixture f;
    int count = SceneLoader::RegisterScenes(f.engine.Scenes());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << Errors();
    if (fs::exists(Resources::ContentRoot() + "/scenes/index.json")) {
        EXPECT_GT(count, 0);
    }
}

TEST(Content, EverySceneFileLoads) {
    ContentFixture f;
    for (const std::string& name : JsonFiles(Resources::ContentRoot() + "/scenes", false)) {
        if (name == "index") continue;
        Log::Clear();
        EXPECT_TRUE(SceneLoader::CheckScene(name)) << "scene " << name << ":\n" << Errors();
        EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << "scene " << name << ":\n" << Errors();
    }
}

TEST(Content, EveryPrefabAndLevelAssetLoads) {
    ContentFixture f;
    const std::string scene = fs::exists(Resources::SceneFile(kLevelScene)) ? kLevelScene : "";
    for (const std::string& path : JsonFiles(Resources::ContentRoot() + "/resources", true)) {
        std::string top = path.substr(0, path.find('/'));
        if (std::find(kOtherFormats.begin(), kOtherFormats.end(), top) != kOtherFormats.end()) continue;
        Log::Clear();
        EXPECT_TRUE(SceneLoader::CheckAsset(path, scene)) << path << ":\n" << Errors();
        EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << path << ":\n" << Errors();
    }
}
