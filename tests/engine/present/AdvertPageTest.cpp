// The desktop advert stand-in's visible page: shown while an advert plays, closable early through
// the same input path as a player, gone when the request has ended (once).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Screen.h"
#include "engine/platform/DesktopAdverts.h"
#include "engine/ui/AdvertPage.h"

namespace {
// Runs the desktop advert service, the engine and the page that shows the advert together, one
// frame at a time. Frame moves the advert first, then the engine, then the page, so the page sees
// that frame's advert state. Play sends a script through ScriptDriver with Frame as its hook, so
// advert time passes while the script runs; text that doesn't parse gives -1. The tests collect
// outcomes from the callback and look for the page in the scene.
struct AdvertFixture {
    eng::Engine engine;
    eng::DesktopAdverts adverts;
    eng::AdvertPage page{adverts};
    std::vector<eng::AdOutcome> outcomes;
    AdvertFixture() {
        eng::Log::SetEcho(false);
        eng::Screen::SetSize(1080, 1920);
        adverts.Setup();
    }
    ~AdvertFixture() { eng::Log::SetEcho(true); }
    void Frame() {
        adverts.Update(1.0 / 60);
        engine.Frame(1.0 / 60);
        page.Update();
    }
    int Play(const std::string& text) {
        std::string error;
        auto script = eng::PlayScript::Parse(text, "advert.play", error);
        eng::DriverHooks hooks;
        hooks.frame = [this] { Frame(); };
        return script ? eng::ScriptDriver(*script, hooks).Run() : -1;
    }
};
}  // namespace

TEST(AdvertPage, ClosingARewardedVideoEarlyEndsItOnceAsNotWatched) {
    AdvertFixture f;
    f.adverts.ShowRewarded("flying_rv", [&](const eng::AdResult& r) { f.outcomes.push_back(r.outcome); });
    f.Frame();
    ASSERT_TRUE(f.page.Showing());
    ASSERT_NE(eng::GameObject::FindInScene("AdvertPage/Countdown"), nullptr);
    EXPECT_EQ(f.Play("tap AdvertPage/Close\nframes 2\n"), 0);
    EXPECT_EQ(f.outcomes, (std::vector<eng::AdOutcome>{eng::AdOutcome::Closed}));
    EXPECT_FALSE(f.page.Showing());
    EXPECT_EQ(eng::GameObject::FindInScene("AdvertPage"), nullptr);
    // Another 300 frames, five seconds, run past the video's normal end, where a second outcome
    // would appear if closing had not ended the request.
    for (int i = 0; i < 300; ++i) f.Frame();
    EXPECT_EQ(f.outcomes.size(), 1u);
}

TEST(AdvertPage, ARewardedVideoLeftToRunIsWatchedAndThePageGoes) {
    AdvertFixture f;
    f.adverts.ShowRewarded("skip_level", [&](const eng::AdResult& r) { f.outcomes.push_back(r.outcome); });
    // 185 frames: three seconds of video and five frames to spare for the end to be noticed and
    // the page removed.
    for (int i = 0; i < 60 * 3 + 5; ++i) f.Frame();
    EXPECT_EQ(f.outcomes, (std::vector<eng::AdOutcome>{eng::AdOutcome::Watched}));
    EXPECT_EQ(eng::GameObject::FindInScene("AdvertPage"), nullptr);
}
