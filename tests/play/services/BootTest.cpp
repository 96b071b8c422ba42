// The boot scene as a player's copy starts it: the loader's texts frame by frame, the banner before
// the boot event, once per process, and the game scene reached.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/Platform.h"
#include "engine/store/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/services/GameAnalyticsController.h"
#include "game/core/services/RemoteConfigManager.h"
#include "tests/play/services/ServiceFixture.h"

using namespace services_test;

namespace {
struct Shown {
    std::string text;
    float fill;
};

// Writes down the loader page late in every frame, also in the frame whose end activates the game
// scene and removes the page.
class LoaderWatcher : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;
    eng::Ref<eng::UiImage> fill;
    std::vector<Shown>* frames = nullptr;

    void LateUpdate() override {
        if (text && fill && frames) frames->push_back({text->Value, fill->FillAmount});
    }

    ENG_REFLECT(LoaderWatcher)
};
ENG_REFLECT_IMPL(LoaderWatcher, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

std::vector<Shown> BootAndWatch(PlayHarness& game) {
    std::vector<Shown> frames;
    game.Engine().Scenes().LoadNow(0);
    eng::GameObject* watcher = eng::GameObject::Create("LoaderWatcher");
    auto* watch = watcher->AddComponent<LoaderWatcher>();
    watch->text = game.Find("LoaderCanvas/ProgressText")->GetComponent<eng::Text>();
    watch->fill = game.Find("LoaderCanvas/ProgressBar/Fill")->GetComponent<eng::UiImage>();
    watch->frames = &frames;
    game.RunUntil([&] { return game.Called("GameFlow:Boot:"); }, 5.0);
    return frames;
}
}  // namespace

TEST(Boot, ProgressTextsFrameByFrameThenTheGameSceneWithBannerBeforeBootEvent) {
    PlayHarness game(BootOnly());
    game.Engine().Scenes().SetAsyncSchedule({0.0f, 0.12f, 0.5f, 0.9f});
    const std::vector<Shown> frames = BootAndWatch(game);

    ASSERT_EQ(game.Engine().Scenes().ActiveIndex(), 1) << game.LogText();
    ASSERT_GE(frames.size(), 4u);
    // The first text stays for four frames, with an empty bar.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].text, "Loading") << "frame " << i;
        EXPECT_EQ(frames[i].fill, 0.0f) << "frame " << i;
    }
    std::vector<std::string> texts;
    for (const Shown& f : frames)
        if (texts.empty() || texts.back() != f.text) texts.push_back(f.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading", "Loading 0%", "Loading 12%", "Loading 50%", "Loading 100%"}));
    EXPECT_EQ(frames.back().fill, 1.0f);

    const std::vector<std::string> calls = game.ServiceCalls();
    const int banner = IndexOf(calls, "adverts.ShowBanner");
    const int bootEvent = IndexOf(calls, "GameFlow:Boot:First_Open");
    ASSERT_GE(banner, 0);
    ASSERT_GE(bootEvent, 0);
    EXPECT_LT(banner, bootEvent);
    // The services are set up before anything is loaded.
    EXPECT_LT(IndexOf(calls, "adverts.Setup"), banner);
    EXPECT_LT(IndexOf(calls, "publisher.Setup"), banner);
    EXPECT_LT(IndexOf(calls, "analytics.Initialize"), banner);
}

TEST(Boot, RunsOncePerProcessAcrossGameSceneReloads) {
    PlayHarness game(BootOnly());
    game.Engine().Scenes().SetAsyncSchedule({0.9f});
    Boot(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.Engine().Scenes().ActiveIndex() == 1; }, 5.0)) << game.LogText();
    game.Step(5);
    game.Engine().Scenes().ReloadActive();
    game.Step(5);
    // Scene 0 once more in the same process: its loader takes the game on to scene 1 again, without
    // a second set-up, banner or boot event.
    game.Engine().Scenes().LoadNow(0);
    game.Step();
    ASSERT_EQ(game.Engine().Scenes().ActiveIndex(), 0);
    ASSERT_TRUE(game.IsShown("LoaderCanvas/ProgressText"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Engine().Scenes().ActiveIndex() == 1; }, 5.0))
        << "the boot scene stays at \"Loading\"\n"
        << game.LogText();
    EXPECT_TRUE(GameManager::Instance) << "the game scene runs again";
    game.Step(20);

    const std::vector<std::string> calls = game.ServiceCalls();
    EXPECT_EQ(Matching(calls, "adverts.ShowBanner").size(), 1u);
    EXPECT_EQ(Matching(calls, "GameFlow:Boot:").size(), 1u);
    EXPECT_EQ(Matching(calls, "analytics.Initialize").size(), 1u);
    EXPECT_EQ(Matching(calls, "publisher.Setup").size(), 1u);
}

TEST(Boot, ProgressMessageRoundsHalvesToEven) {
    struct Case {
        float progress;
        const char* text;
    };
    for (const Case& c : {Case{0.12f, "Loading 12%"}, Case{0.125f, "Loading 12%"}, Case{0.145f, "Loading 14%"},
                          Case{0.015f, "Loading 2%"}, Case{0.0f, "Loading 0%"}, Case{0.6f, "Loading 60%"}})
        EXPECT_EQ(RemoteConfigManager::ProgressMessage(c.progress), c.text) << c.progress;
}

// The app state is fixed by the stored last version, compared ignoring letter case; afterwards the
// stored value is the running version.
TEST(Boot, AppStateFromTheStoredVersion) {
    struct Case {
        const char* stored;  // null: never run before
        const char* running;
        GameAnalyticsController::AppStateType state;
        const char* event;
    };
    using S = GameAnalyticsController::AppStateType;
    for (const Case& c : {Case{nullptr, "1.2", S::First_Open, "GameFlow:Boot:First_Open"},
                          Case{"1.2", "1.2", S::Normal_Open, "GameFlow:Boot:Normal_Open"},
                          Case{"1.2", "1.3", S::Version_Update, "GameFlow:Boot:Version_Update"},
                          Case{"1.2a", "1.2A", S::Normal_Open, "GameFlow:Boot:Normal_Open"}}) {
        PlayHarness game(BootOnly());
        game.Engine().Scenes().SetAsyncSchedule({0.9f});
        eng::Platform::App().SetIdentifier("com.example.office");
        eng::Platform::App().SetVersion(c.running);
        const std::string key = "com.example.office_version_0987654321";
        if (c.stored) eng::Settings::Main().SetString(key, c.stored);
        Boot(game);
        ASSERT_TRUE(game.RunUntil([&] { return game.Called(c.event); }, 5.0))
            << (c.stored ? c.stored : "(none)") << " -> " << c.running << "\n"
            << game.LogText();
        EXPECT_EQ(GameAnalyticsController::AppState, c.state);
        EXPECT_EQ(eng::Settings::Main().GetString(key), c.running);
    }
}
