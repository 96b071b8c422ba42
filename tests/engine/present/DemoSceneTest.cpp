// The engine end to end: a scene file loaded by the content loader, played through the scripted
// driver (the same input path as a player) and drawn offscreen by the scene walker.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/driver/StateDump.h"
#include "engine/input/Screen.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"

// Loads a small scene from the test's data directory, plays scripts against it and checks the
// objects, the state dump and a drawn picture. Demo sets up the content root, screen size and
// engine, loads the scene and runs one frame; Play then parses a script and lets ScriptDriver run
// engine frames. DemoProbe sits on the crate and counts what reaches it. The last test needs no
// scene and checks the script parser alone. The function below is looked up by name by
// AddressSanitizer at start-up, hence the C linkage.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }  // Mesa keeps a little

namespace {
const std::string kHere = std::string(DESKDAY_SOURCE_DIR) + "/tests/engine/present";

// Answers the crate's presses and the page's button.
class DemoProbe : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    int Clicks = 0;
    int LastArgument = 0;
    int Downs = 0;
    int Ups = 0;
    void Clicked(int argument) {
        ++Clicks;
        LastArgument = argument;
    }
    void OnPointerDown(const eng::PointerEvent&) override { ++Downs; }
    void OnPointerUp(const eng::PointerEvent&) override { ++Ups; }
    ENG_REFLECT(DemoProbe)
};
// Only Clicks and Clicked are listed for reflection; the tests read the other counters straight
// from the object.
ENG_REFLECT_IMPL(DemoProbe, eng::Behaviour, ENG_FIELDS(Clicks), ENG_METHODS(Clicked))

struct Demo {
    // Initialized before the constructor body changes the content root, so the destructor can put
    // the old one back for later tests.
    std::string oldRoot = eng::Resources::ContentRoot();
    eng::Engine engine;
    Demo() {
        eng::Log::SetEcho(getenv("DEMO_ECHO") != nullptr);
        // Cleared before the scene loads, so an error count taken afterwards covers this load.
        eng::Log::Clear();
        eng::Resources::SetContentRoot(kHere + "/data");
        // The cache is emptied after the root changes, and again on the way out, so a scene read
        // under one root is not reused under another.
        eng::SceneLoader::ClearCache();
        eng::Screen::SetSize(540, 960);
        eng::SceneLoader::RegisterScenes(engine.Scenes());
        engine.Scenes().LoadNow("Demo");
        engine.Frame(1.0 / 60);
    }
    ~Demo() {
        eng::Resources::SetContentRoot(oldRoot);
        eng::SceneLoader::ClearCache();
        eng::Log::SetEcho(true);
    }
    // Gives the driver's exit code, or -1 for a script that doesn't parse, a value distinct from
    // the 0 and 2 the tests expect.
    int Play(const std::string& text) {
        std::string error;
        auto script = eng::PlayScript::Parse(text, "demo.play", error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        eng::DriverHooks hooks;
        hooks.frame = [this] { engine.Frame(1.0 / 60); };
        return eng::ScriptDriver(*script, hooks).Run();
    }
    // Assumes the scene holds a Crate with a DemoProbe; neither lookup is checked for null.
    DemoProbe& Probe() { return *eng::GameObject::FindInScene("Crate")->GetComponent<DemoProbe>(); }
};
}  // namespace

TEST(DemoScene, LoadsWithoutErrors) {
    Demo d;
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0u);
    EXPECT_NE(eng::GameObject::FindInScene("Page/Button"), nullptr);
}

TEST(DemoScene, ATapOnTheButtonRunsItsBoundHandlerWithItsArgument) {
    Demo d;
    EXPECT_EQ(d.Play("tap Page/Button\n"), 0);
    EXPECT_EQ(d.Probe().Clicks, 1);
    EXPECT_EQ(d.Probe().LastArgument, 7);
    EXPECT_EQ(d.Probe().Downs, 0) << "the page took the press, not the crate behind it";
}

TEST(DemoScene, APressAndReleaseOnTheCrateReachItThroughTheCameraRay) {
    Demo d;
    // The press is held for three frames before the release, so the two events arrive in different
    // frames. Clicks stays 0 because the bound handler belongs to the button.
    EXPECT_EQ(d.Play("press Crate\nframes 3\nrelease\n"), 0);
    EXPECT_EQ(d.Probe().Downs, 1);
    EXPECT_EQ(d.Probe().Ups, 1);
    EXPECT_EQ(d.Probe().Clicks, 0);
}

TEST(DemoScene, TypingIntoTheFieldKeepsSevenCharacters) {
    Demo d;
    EXPECT_EQ(d.Play("tap Page/Field\ntype Åsa-Lena Berg\n"), 0);
    auto* field = eng::GameObject::FindInScene("Page/Field")->GetComponent<eng::InputField>();
    // Seven characters but eight bytes, as "Å" takes two in UTF-8: the limit must count
    // characters, and a cut by bytes would lose the "n".
    EXPECT_EQ(field->Value, "Åsa-Len");
}

TEST(DemoScene, AScriptNamingNothingFailsWithExitCodeTwo) {
    Demo d;
    EXPECT_EQ(d.Play("tap Page/Nothing\n"), 2);
    EXPECT_TRUE(eng::Log::Contains("no active object's path ends with \"Page/Nothing\""));
    // The title stays active, so the wait runs out after half a second and ends with the same code
    // as a missing object.
    EXPECT_EQ(d.Play("until Page/Title inactive 0.5\n"), 2);
}

TEST(DemoScene, TheDumpListsFrameSceneAndActiveObjects) {
    Demo d;
    nlohmann::json dump = eng::StateDump::Build();
    EXPECT_EQ(dump["scene"], "Demo");
    EXPECT_GE(dump["frame"].get<int>(), 1);
    bool sawButton = false;
    // The dump gives the full path from the root, whereas scripts may name just the end of it,
    // such as Page/Button.
    for (auto& o : dump["objects"]) sawButton |= o["path"] == "Canvas/Page/Button";
    EXPECT_TRUE(sawButton);
}

TEST(DemoScene, DrawsLikeItsGoldenOnLlvmpipe) {
    Demo d;
    eng::RendererOptions ro;
    ro.kind = eng::RendererKind::Offscreen;
    ro.size = {540, 960};
    auto renderer = eng::CreateRenderer(ro);
    // The renderer created may be of another kind than the one asked for; without offscreen
    // drawing there is no picture to compare, so the test is skipped, not failed.
    if (renderer->Kind() != eng::RendererKind::Offscreen) GTEST_SKIP() << "no offscreen GL here";
    // Puts typed text in the field, so the picture covers that as well as the scene as loaded.
    d.Play("tap Page/Field\ntype Desk\n");
    eng::SceneRenderer walker(*renderer);
    walker.DrawScene();
    eng::Image image;
    ASSERT_TRUE(renderer->Screenshot(image));
    // Exact equality would be too strict for rendered pixels. The 1500 set here is about 0.3% of
    // the 540 * 960 = 518400 pixels in the picture.
    eng::GoldenTolerance tolerance;
    tolerance.channelLimit = 24;
    tolerance.pixelsAllowed = 1500;
    auto result = eng::CheckGolden(image, kHere + "/golden/demo_scene.png", renderer->RendererString(), tolerance);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(PlayScript, BadLinesAreRefusedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait soon\n", "demo.play:1: wait takes seconds"},
        {"frames 2\njump\n", "demo.play:2: unknown command \"jump\""},
        {"drag Page 1 2\n", "demo.play:1: drag takes a path, dx, dy and seconds"},
        {"until Page visible 3\n", "demo.play:1: until takes a path, active or inactive"},
        {"# comment\n\ntap\n", "demo.play:3: tap takes one object path"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::PlayScript::Parse(c.text, "demo.play", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    auto ok = eng::PlayScript::Parse("wait 0.5\ntype Ana Lee\nuntil Page/Button active 2\nquit\n", "demo.play", error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->commands.size(), 4u);
    // The text to type is kept in the path field, and its space must survive, so it is not split
    // into words as other arguments are.
    EXPECT_EQ(ok->commands[1].path, "Ana Lee");
}
