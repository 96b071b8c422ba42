// The kit's prank frame on a test level (tests/play/levelroad/data, PrankFrameTestController): the
// tap opening with `AdjustAllPositions`, the timeline paused by `StopPlayable` for the tap, the
// timeline without a pause, the three-button form and the phone-call members. Game time at a fixed
// frame time, real taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "tests/play/pranks/PrankFrameTestController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Three positions of the test content that all lead to the test prank, each with a different
// opening: the tap, the paused timeline and the timeline without a pause.
constexpr int kTapPosition = 25;       // GameLevels/48
constexpr int kPausePosition = 36;     // GameLevels/80
constexpr int kNoPausePosition = 114;  // GameLevels/90

// Points the game at the test data folder. Each harness in these tests needs these options, since
// without them the same positions would open the shipped levels; 25, for one, is the conference
// prank.
PlayHarness::Options TestContent() {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/levelroad/data";
    return options;
}

// The advert setting comes before `Begin`, so that no interstitial can come between the start and
// the checks.
void Open(PlayHarness& game) {
    game.Adverts().SetInterstitialWillShow(false);
    Begin(game);
}

// Uses EXPECT because gtest's ASSERT macros work only in functions that return void. Call it after
// `Open`, when the level exists.
PrankFrameTestController& Level() {
    EXPECT_TRUE(PrankFrameTestController::Instance) << "no test prank in the scene";
    return *PrankFrameTestController::Instance;
}

bool Reported() { return LevelController::Instance && LevelController::Instance->PlayBegan(); }
}  // namespace

TEST(PrankFrame, TheTapOpeningPlacesTheRigsAndAThreeButtonChoicePulsesOnlyItsButton) {
    PlayHarness game = PlayHarness::AtPosition(kTapPosition, TestContent());
    Open(game);
    const std::string root = "PrankFrame48/";
    ASSERT_TRUE(game.IsShown(root + "Canvas/TapToStart")) << game.LogText();
    GameManager& gm = game.Manager();
    PrankFrameTestController& level = Level();
    EXPECT_TRUE(GameManager::PrankLevelPlaying);
    EXPECT_TRUE(gm.UpgradeButtons->ActiveSelf());
    // The markers 0, 1 and 2 are the arguments the test level passes to `AdjustAllPositions`:
    // player, boss, camera. The camera's rotation is compared as well as its place.
    EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[0]->Position()));
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[1]->Position()));
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[2]->Position()));
    EXPECT_TRUE(Near(gm.CameraReff->Euler(), level.AllPositions[2]->Euler()));

    game.Tap(root + "Canvas/TapToStart").Step();
    EXPECT_TRUE(Reported());
    EXPECT_FALSE(gm.UpgradeButtons->ActiveSelf());
    // The press time is the zero point for both later measurements: the panel goes after 1.0 s,
    // and the level ends after 2.0 s, the wait in the test level's `Outcome`.
    const double at = Choose(game, "Stage1/Option2");
    game.Step();
    EXPECT_FALSE(game.IsShown("Stage1/Option1")) << "the other buttons of the set go at once";
    EXPECT_FALSE(game.IsShown("Stage1/Option3"));
    // The counter goes up when the outcome's body begins to run, so 1 means that the press started
    // it, and only once.
    EXPECT_EQ(level.OutcomesStarted, 1);
    // Half a second is inside the pulse: the button has grown, and the panel that holds it stays
    // until 1.0 s.
    game.Seconds(0.5);
    EXPECT_NEAR(game.Find("Stage1/Option2")->LocalScale().x, 1.15f, 0.02f);
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return !game.IsShown(root + "Canvas/Stage1"); }), 1.0, Slack(game));
    EXPECT_FALSE(game.IsShown(root + "Canvas/Message_1"));
    EXPECT_TRUE(gm.FastForwardBtn->ActiveSelf()) << "the exit offers fast-forward";
    EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 2.0, Slack(game));
}

TEST(PrankFrame, APausedTimelineWaitsForTheTapThenResumesAndReportsTheStart) {
    PlayHarness game = PlayHarness::AtPosition(kPausePosition, TestContent());
    Open(game);
    PrankFrameTestController& level = Level();
    ASSERT_TRUE(level.Director);
    EXPECT_FALSE(game.IsShown("Canvas/TapToStart"));
    const double paused = SecondsUntilShown(game, "Canvas/TapToStart");
    EXPECT_NEAR(paused, 0.5, Slack(game));
    EXPECT_EQ(level.Director->State(), eng::PlayState::Paused);
    EXPECT_EQ(level.TapShown, 1) << "the pause calls the level's own ShowTapToStart";
    EXPECT_TRUE(game.Manager().UpgradeButtons->ActiveSelf());
    // Stage 1 comes 1.0 s after the timeline goes on, so three seconds without it show that the
    // timeline stands still and is not merely slow.
    game.Seconds(3.0);
    EXPECT_FALSE(game.IsShown("Stage1/Option1")) << "no stage while paused";
    EXPECT_FALSE(Reported());

    // `Choose` serves here for the tap because it returns the press time, from which the second to
    // stage 1 is counted.
    const double tapAt = Choose(game, "Canvas/TapToStart");
    EXPECT_NEAR(SecondsUntil(game, tapAt, [&] { return game.IsShown("Stage1/Option1"); }), 1.0, Slack(game));
    EXPECT_TRUE(Reported());
    EXPECT_FALSE(game.IsShown("Canvas/TapToStart"));
    EXPECT_TRUE(game.Manager().SkipButton->ActiveSelf());
}

TEST(PrankFrame, ATimelineWithoutAPauseReportsTheStartAtOnce) {
    PlayHarness game = PlayHarness::AtPosition(kNoPausePosition, TestContent());
    Open(game);
    EXPECT_TRUE(Reported()) << "reported as the level is created";
    EXPECT_FALSE(game.IsShown("Canvas/TapToStart"));
    EXPECT_EQ(Level().TapShown, 0);
    EXPECT_NEAR(SecondsUntilShown(game, "Stage1/Option1"), 1.0, Slack(game));
}

TEST(PrankFrame, ThePhoneCallMembersRingAndLiftTheCall) {
    PlayHarness game = PlayHarness::AtPosition(kTapPosition, TestContent());
    Open(game);
    GameManager& gm = game.Manager();
    PrankFrameTestController& level = Level();
    // The phone-call members are called directly, since no opening of the test level leads to
    // them.
    level.BossCalling();
    EXPECT_TRUE(gm.PhoneVibrateAnim->ActiveSelf());
    // Switched on by hand, so that the check after `LiftTheCall` can see it being switched off.
    level.CallButton->SetActive(true);
    const double at = game.GameTime();
    level.LiftTheCall();
    EXPECT_FALSE(level.CallButton->ActiveSelf());
    // No frame has passed since the call, so the value must be set at once; only the boss's text
    // waits, for 2.3 s.
    EXPECT_EQ(gm.PlayerAnimReff->GetInteger("Equals"), 3);
    EXPECT_NEAR(SecondsUntil(game, at, [&] { return level.BossMainText->ActiveSelf(); }), 2.3, Slack(game));
}
