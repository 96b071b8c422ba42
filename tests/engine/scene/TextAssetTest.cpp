// Text assets by resource path, beside typed assets that other loaders claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Resource.h"
#include "engine/scene/TextAsset.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
struct ContentFolder {
    // The process id keeps test processes running at the same time out of each other's folder. The
    // cache is cleared after the root changes, so that later loads read from the new one.
    ContentFolder() {
        oldRoot = Resources::ContentRoot();
        root = std::filesystem::temp_directory_path() / ("deskday-text-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "resources/Rooms");
        Resources::SetContentRoot(root.string());
        Resources::ClearCache();
    }
    ~ContentFolder() {
        Resources::ClearCache();
        Resources::SetContentRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
    // Takes the file name with its extension. Folders are not created here, so the file must go
    // into Rooms or straight into resources. Binary mode keeps newlines as written, which the
    // exact comparison of text needs.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root / "resources" / file, std::ios::binary) << text;
    }
    std::string oldRoot;
    std::filesystem::path root;
};
}  // namespace

TEST(TextAsset, PlainTextAndDataFilesLoadAndTypedAssetsAreLeftToTheirLoaders) {
    testkit::EngineFixture f(false);
    ContentFolder content;
    content.Write("Rooms/notes.txt", "line one\nline two\n");
    content.Write("Rooms/kidsroom.json", R"({"levelUniqueName": "kidsroom", "item": []})");
    content.Write("Rooms/broken.json", R"({"levelUniqueName": )");
    content.Write("Rooms/clip.json", R"({"asset": "AnimationClip", "length": 1})");
    struct Case {
        const char* path;
        bool loads;
        const char* text;  // nullptr: not a text asset
    };
    // The last path leads to the same file as the first, so it is refused for its form and not
    // because nothing is there.
    const Case cases[] = {
        {"Rooms/notes", true, "line one\nline two\n"},
        {"Rooms/kidsroom", true, R"({"levelUniqueName": "kidsroom", "item": []})"},
        {"Rooms/broken", true, R"({"levelUniqueName": )"},  // the reader of the data says what is wrong
        {"Rooms/missing", false, nullptr},
        {"../resources/Rooms/notes", false, nullptr},  // outside the content folder's rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Exists has to give the same answer as the load below, also for the broken JSON, which
        // counts as present.
        EXPECT_EQ(Resources::Exists(c.path), c.loads);
        auto text = Resources::Load<TextAsset>(c.path);
        ASSERT_EQ(static_cast<bool>(text), c.loads);
        if (text) {
            EXPECT_EQ(text->Text(), c.text);
        }
    }
    // Drops whatever the loads above logged, so the count covers the clip alone.
    Log::Clear();
    EXPECT_FALSE(Resources::Load<TextAsset>("Rooms/clip")) << "a typed asset is not text";
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << "one line: not of the kind asked for";
}
