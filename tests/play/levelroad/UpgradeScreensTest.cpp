// The ways into the upgrade screens from the level road's waiting test levels and back out: the
// call UI they take away, the level they destroy or keep, the overview's camera flight, the office
// store's back with and without its advert, and the reload into the level's opening.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"
#include "tests/play/levelroad/RoadFixture.h"
#include "tests/play/resultpage/ResultPageFixture.h"

using namespace road;

namespace {
// The phone-call level past every lock of the upgrade buttons, its call ringing.
PlayHarness::Options Ringing() {
    PlayHarness::Options options = RoadContent();
    GameData save = PlayHarness::SaveAt(kPhoneCallLevel);
    save.TotalLevelsPlayed = 12;
    // The save travels in the same options as the content root, so the harness starts on the
    // road's test levels with this progress.
    options.save = save;
    return options;
}

// Returns void because ASSERT_GE needs it. SecondsUntil gives -1 on a time-out, so any result from
// 0 up means that the call rang.
void WaitForTheCall(PlayHarness& game) {
    Opened(game);
    ASSERT_GE(SecondsUntil(game, [] { return ActiveSelf(LevelController::Instance->BossCallingUI); }), 0.0);
}

int Loads(PlayHarness& game) { return resultpage::Loads(game); }
}  // namespace

TEST(UpgradeScreens, TheClosetOpenedWhileTheCallRingsHidesItAndBackReloadsIntoTheCall) {
    PlayHarness game(Ringing());
    WaitForTheCall(game);
    GameManager& gm = game.Manager();
    // Taken while the level still stands, so the check after the tap does not go through
    // LevelController. ActiveSelf is also false for an empty reference.
    const eng::Ref<eng::GameObject> callUi = LevelController::Instance->BossCallingUI;

    game.Tap("Hud/UpgradeButtons/ClosetButton");
    EXPECT_FALSE(ActiveSelf(callUi));
    EXPECT_FALSE(ActiveSelf(gm.UpgradeButtons));
    EXPECT_TRUE(ActiveSelf(gm.UpgradeBackButton));
    EXPECT_TRUE(game.IsShown("Canvas/ClosetPage"));
    EXPECT_TRUE(game.IsShown("ClosetRig/Camera"));
    EXPECT_FALSE(ActiveSelf(gm.CameraReff));
    // The level's destruction is checked one step after the tap, while the screen changes above
    // are checked at once.
    game.Step(1);
    EXPECT_FALSE(RoadTestController::Instance) << "the waiting level is destroyed";

    // Loads is a running count, so the reload is measured as a difference from the value just
    // before the tap.
    const int loads = Loads(game);
    game.Tap("Canvas/UpgradeBackButton");
    EXPECT_EQ(Loads(game), loads + 1);
    EXPECT_FALSE(game.Called("Store_BackButton")) << "the closet's back shows no advert";
    // The reloaded scene needs the same opening step as the first one before the level's
    // controller can be read.
    Opened(game);
    ASSERT_TRUE(RoadTestController::Instance) << "the level rebuilt from the save";
    // Opened has already used one frame of the 2 s. At 60 frames a second, for example, the
    // expected wait is 2 - 0.017 = 1.983 s, give or take two frames (0.033 s).
    EXPECT_NEAR(SecondsUntil(game, [] { return ActiveSelf(LevelController::Instance->BossCallingUI); }),
                2.0 - game.FrameTime(), Tolerance(game))
        << "the call rings again 2 s after the level opens";
}

TEST(UpgradeScreens, TheClosetBossAndSetViewsDestroyTheLevelAndTheOverviewKeepsIt) {
    // Each case opens its screen through a function, because the overview is entered by a manager
    // call and the others by tapping a button.
    struct Case {
        const char* screen;
        std::function<void(PlayHarness&)> open;
        const char* page;
        bool keepsLevel;
    };
    const Case cases[] = {
        {"closet", [](PlayHarness& g) { g.Tap("Hud/UpgradeButtons/ClosetButton"); }, "Canvas/ClosetPage", false},
        {"boss picker", [](PlayHarness& g) { g.Tap("Hud/UpgradeButtons/BossButton"); }, "Canvas/BossSelectPage", false},
        {"office set view", [](PlayHarness& g) { g.Tap("Hud/UpgradeButtons/OfficeButton"); }, "Canvas/OfficeSetPage",
         false},
        {"overview", [](PlayHarness& g) { g.Manager().UpgradeButtonClicked(); }, "Canvas/OfficeUpgradePage", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new harness for each case, since three of the four screens destroy the level that the
        // next case needs.
        PlayHarness game(Ringing());
        WaitForTheCall(game);
        c.open(game);
        game.Step(1);
        EXPECT_TRUE(game.IsShown(c.page));
        EXPECT_FALSE(ActiveSelf(game.Manager().UpgradeButtons));
        EXPECT_EQ(static_cast<bool>(RoadTestController::Instance), c.keepsLevel);
        EXPECT_EQ(static_cast<bool>(game.Manager().LevelReff), c.keepsLevel);
    }
}

TEST(UpgradeScreens, TheOverviewFliesTheOfficeCameraToItsMarkerInASecondAfterAPause) {
    PlayHarness game(Ringing());
    WaitForTheCall(game);
    GameManager& gm = game.Manager();
    const glm::vec3 from = gm.CameraReff->Position();
    const glm::vec3 to = gm.UpgradePosition->Position();
    // The flight must have a real length: the half-way check divides by this distance, and a
    // marker at the camera's place would pass the end check without any movement.
    ASSERT_GT(glm::distance(from, to), 1.0f);
    gm.UpgradeButtonClicked();
    EXPECT_FALSE(ActiveSelf(gm.PlayerParentReff));
    EXPECT_FALSE(ActiveSelf(gm.PlayerChairReff));
    EXPECT_TRUE(ActiveSelf(gm.UpgradeBackButton));
    game.Seconds(0.1);
    EXPECT_NEAR(glm::distance(gm.CameraReff->Position(), from), 0.0f, 1e-4f) << "waits 0.15 s";
    game.Seconds(0.55);
    // The share of the way still to go. After 0.1 + 0.55 = 0.65 s, less the 0.15 s pause, 0.5 s of
    // the 1 s flight has passed, so the share is 0.5.
    const float half = glm::distance(gm.CameraReff->Position(), to) / glm::distance(from, to);
    EXPECT_NEAR(half, 0.5f, 0.06f) << "linear, half way at 0.65 s";
    // This brings the total to 1.2 s, just past the flight's end at 0.15 + 1 = 1.15 s.
    game.Seconds(0.55);
    EXPECT_NEAR(glm::distance(gm.CameraReff->Position(), to), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(gm.CameraReff->Euler(), gm.UpgradePosition->Euler()), 0.0f, 1e-2f);
}

TEST(UpgradeScreens, TheOfficeStoresBackShowsItsAdvertUnlessTheViewSkipsIt) {
    for (bool advert : {true, false}) {
        SCOPED_TRACE(advert ? "with its advert" : "advert skipped");
        PlayHarness game(Ringing());
        WaitForTheCall(game);
        // WaitForTheCall turned adverts off through Opened. They are on again in both rounds, so a
        // missing advert in the second round comes from the view's flag and not from the fake.
        game.Adverts().SetInterstitialWillShow(true);
        game.Tap("Hud/UpgradeButtons/OfficeButton");
        game.Step(2);
        UpdateOfficeController& office = *UpdateOfficeController::Instance;
        // Set after the view has opened and before Back is tapped, as the tap is what the flag
        // decides.
        office.CanShowAd_Upgrade = advert;
        const int loads = Loads(game);
        game.Tap("OfficeSetPage/Back");
        EXPECT_EQ(game.Called("DisplayInterstitialIfTimerMatch(Store_BackButton)"), advert);
        if (advert) {
            EXPECT_EQ(Loads(game), loads) << "the scene waits for the advert";
            resultpage::CloseAdvert(game);
        } else {
            EXPECT_TRUE(game.Logged("CanShowAd_Upgrade 3 : True"));
        }
        // Both rounds end with exactly one reload: after the advert closes in the first, straight
        // from the tap in the second.
        EXPECT_EQ(Loads(game), loads + 1);
    }
}
