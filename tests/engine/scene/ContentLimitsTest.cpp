// Content made by hand or by a tool gone wrong: nesting thousands deep, and numbers no float holds or
// outside what a field can take. Each is one content error naming the file, and nothing crashes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/scene/SceneLoader.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A content folder of its own for one test, with the files it writes.
class TempContent {
public:
    // old_ already holds the previous content root here, because member initialisers run before
    // this body. mkdtemp replaces the X's in the buffer it is given, so the pattern has to be a
    // writable string. The log is emptied so that Errors() counts from zero, and the loader's
    // cache is dropped so that a path such as Deep/Asset is read from this folder and not kept
    // from an earlier case.
    TempContent() {
        std::string pattern = (fs::temp_directory_path() / "deskday-content-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        Log::SetEcho(false);
        Log::Clear();
        Resources::SetContentRoot(root_.string());
        SceneLoader::ClearCache();
    }
    // Puts the old root back before the folder goes, and drops the loader's cache with it. The
    // error_code overload keeps a failed removal from throwing out of a destructor.
    ~TempContent() {
        Resources::SetContentRoot(old_);
        SceneLoader::ClearCache();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Takes the path as the loader does, without folder or extension: Deep/Asset becomes
    // resources/Deep/Asset.json under the root. The stream is a temporary, so it is flushed and
    // closed by the end of the statement, before a load can read the file.
    void Write(const std::string& path, const std::string& text) const {
        const fs::path file = root_ / "resources" / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::string old_ = Resources::ContentRoot();
    fs::path root_;
};

// An object with `depth` levels of children below it; `innermost` goes into the deepest one.
std::string Chain(int depth, const std::string& innermost = R"({"name": "Leaf"})") {
    // Each level adds an object and a list, so Chain(63) nests 63 * 2 + 1 = 127 JSON levels and
    // holds 64 objects, the leaf included.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name": "N", "children": [)";
        close += "]}";
    }
    return open + innermost + close;
}

// Lists(3) is [[[]]]. The parentheses matter: braces would select the constructor that takes a
// list of characters.
std::string Lists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

size_t Errors() { return Log::Count(LogLevel::Error); }

}  // namespace

TEST(ContentLimits, NestingPastTheCapIsOneContentErrorNamingTheFile) {
    const struct {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"2,000 children deep", Chain(2000), "nest deeper than 128"},
        {"50,000 children deep", Chain(50000), "nest deeper than 128"},
        {"a value 100,000 lists deep", R"({"name": "A", "position": )" + Lists(100000) + "}", "nest deeper than 128"},
        {"63 children deep, just inside the cap", Chain(63), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine and the folder are made anew for each case and destroyed in reverse, so the
        // folder's cleanup runs while the engine still exists.
        Engine engine;
        TempContent content;
        content.Write("Deep/Asset", c.text);
        const bool ok = SceneLoader::CheckAsset("Deep/Asset");
        if (*c.says == '\0') {
            EXPECT_TRUE(ok) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
            EXPECT_NE(SceneLoader::Instantiate("Deep/Asset"), nullptr);
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(SceneLoader::Instantiate("Deep/Asset"), nullptr);
        // ASSERT stops here on a wrong count, so back() below is not read from an empty log. The
        // line it returns is from the Instantiate call, the later of the two.
        ASSERT_EQ(Errors(), 2u) << "one line for each of the two loads";
        const std::string line = Log::Entries().back().text;
        EXPECT_NE(line.find("Deep/Asset.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}

// Each file alone nests 30 * 2 + 1 = 61 JSON levels, well under 128, so the refusal has to come
// from counting objects across files. A and B supply the first 60 levels, so the 65th object falls
// in C, which is why the error names that file.
TEST(ContentLimits, ObjectsNestingPastTheCapAcrossPrefabsAreRefused) {
    Engine engine;
    TempContent content;
    // Three files, each 30 objects deep, each ending in the next: 90 objects in one tree.
    content.Write("Deep/C", Chain(30));
    content.Write("Deep/B", Chain(30, R"({"prefab": "Deep/C"})"));
    content.Write("Deep/A", Chain(30, R"({"prefab": "Deep/B"})"));
    EXPECT_FALSE(SceneLoader::CheckAsset("Deep/A"));
    ASSERT_EQ(Errors(), 1u);
    const std::string line = Log::Entries().back().text;
    EXPECT_NE(line.find("objects nest deeper than 64"), std::string::npos) << line;
    EXPECT_NE(line.find("Deep/C.json"), std::string::npos) << line;
    EXPECT_TRUE(SceneLoader::CheckAsset("Deep/B")) << "60 deep is inside the cap";
}

TEST(ContentLimits, ANumberOutsideWhatItsFieldTakesIsOneContentErrorNamingIt) {
    // 1e300 is a valid double but beyond the float maximum of about 3.4e38, while -96 fits a float
    // and breaks only the field's own range. Both ways of failing are listed, with accepted values
    // between them.
    const struct {
        const char* component;  // the component object as written
        const char* says;       // empty: accepted
    } cases[] = {
        {R"({"type": "Text", "FontSize": 1e300})", "(Text).FontSize: the number 1e+300 is out of range"},
        {R"({"type": "Text", "FontSize": -96})", "Text.FontSize takes 1 to 1000, not -96"},
        {R"({"type": "Text", "FontSize": 0})", "Text.FontSize takes 1 to 1000"},
        {R"({"type": "Text", "FontSize": 40})", ""},
        {R"({"type": "CameraComponent", "FieldOfView": -1e308})", "(CameraComponent).FieldOfView: the number -1e+308"},
        {R"({"type": "CameraComponent", "FieldOfView": 180})", "CameraComponent.FieldOfView takes 1 to 179"},
        {R"({"type": "CameraComponent", "FieldOfView": 60, "NearPlane": 0})", "CameraComponent.NearPlane"},
        {R"({"type": "CameraComponent", "FieldOfView": 60})", ""},
        {R"({"type": "ParticleSystem", "MaxParticles": 2000000000})", "ParticleSystem.MaxParticles"},
        {R"({"type": "Animator", "Speed": 1e39})", "is out of range"},  // no float holds it
        {R"({"type": "RectTransform", "SizeDelta": [1e39, 0]})", "expected 2 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        Engine engine;
        TempContent content;
        content.Write("Odd/Asset", std::string(R"({"name": "Odd", "components": [)") + c.component + "]}");
        const bool ok = SceneLoader::CheckAsset("Odd/Asset");
        if (*c.says == '\0') {
            EXPECT_TRUE(ok) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
            continue;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(Errors(), 1u);
        const std::string line = Log::Entries().back().text;
        EXPECT_NE(line.find("Odd/Asset.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
    // A position no float holds is refused in the object's own properties too.
    Engine engine;
    TempContent content;
    content.Write("Odd/Far", R"({"name": "Far", "position": [1e39, 0, 0]})");
    EXPECT_FALSE(SceneLoader::CheckAsset("Odd/Far"));
    EXPECT_TRUE(Log::Contains("a float holds"));
}
