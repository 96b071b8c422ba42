// The rocket prank played through the real game from a save at its position (58): each path and its
// time from the press, the three-button stage, the speed never touched, no checkpoint, the rise to
// the rig's own x plus 3, and the save the result page leaves.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/RocketPrankController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 58;
constexpr const char* kTapToStart = "RocketPrank/Canvas/TapToStart";
// The answer buttons are given by the tail of their path, while the opening button and the panels
// are spelled out in full.
constexpr const char* kBanana = "Stage1/Option1";
constexpr const char* kRope = "Stage1/Option2";
constexpr const char* kGlue = "Stage3/Option1";
constexpr const char* kRocket = "Stage3/Option2";
constexpr const char* kWrench = "Stage3/Option3";
// Nothing of this level would have a checkpoint; the table's column stays 0.
const int32_t kNoCheckpoint = 0;

// Call this once the level has begun. The expectation adds a readable message but does not stop
// the test, and the reference that follows needs a live Instance.
RocketPrankController& Level() {
    EXPECT_TRUE(RocketPrankController::Instance) << "no RocketPrankController in the scene";
    return *RocketPrankController::Instance;
}

void Start(PlayHarness& game) {
    Begin(game);
    game.Tap(kTapToStart);
}

// The second stage of play is the canvas object named Stage3, which is why the glue, rocket and
// wrench paths start with Stage3. Panel and message must both be shown, so a half-opened stage
// does not count.
bool StageTwoOpen(PlayHarness& game) {
    return game.IsShown("RocketPrank/Canvas/Stage3") && game.IsShown("RocketPrank/Canvas/Message_2");
}
}  // namespace

TEST(RocketPrank, EachPathEndsWhenAndHowItShould) {
    using prankplay::End;
    // Each row holds a label, the buttons in order, the seconds, the expected end and the
    // checkpoint. The seconds count from the last button of the row: "rocket" taps the banana
    // first, but its 13.8 s start at the rocket press, as the next test measures too.
    prankplay::PlayPaths(kPosition,
                         {
                             {"banana", {kBanana}, 11.1, End::StageTwo, 0},
                             {"rope", {kRope}, 10.1, End::Lost, 0},
                             {"glue", {kBanana, kGlue}, 15.5, End::Lost, 0},
                             {"rocket", {kBanana, kRocket}, 13.8, End::Won, 0},
                             {"wrench", {kBanana, kWrench}, 8.3, End::Won, 0},
                         },
                         Start, StageTwoOpen, kNoCheckpoint);
}

TEST(RocketPrank, TheSpeedIsNeverTouchedAndThePressedButtonAloneStays) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    GameManager& gm = game.Manager();
    // The extra frame lets the level react to the tap before the objects are read.
    game.Tap(kTapToStart).Step();
    EXPECT_FALSE(gm.SkipButton->ActiveSelf()) << "no skip-level button when play begins";
    for (const auto& chair : gm.BossCabinChairs) EXPECT_FALSE(chair->ActiveSelf());
    EXPECT_FALSE(gm.BossPhone->ActiveSelf());
    Choose(game, kBanana);
    // The 15 s limit leaves room over the 11.1 s the banana takes. The test stops here on failure
    // because the poses and positions below hold only once the second stage is open.
    ASSERT_TRUE(game.RunUntil([&] { return StageTwoOpen(game); }, 15.0));
    EXPECT_EQ(gm.PlayerAnimReff->GetInteger("Equals"), 3);
    EXPECT_EQ(gm.BossAnimReff->GetInteger("Equals"), 3);
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), Level().AllPositions[4]->Position()));
    EXPECT_TRUE(gm.BossCabinBooksSelf->ActiveSelf());
    // Choose returns the game time of the press, so the frame and the half second that follow are
    // part of the 13.8 s checked at the end.
    const double at = Choose(game, kRocket);
    game.Step();
    EXPECT_FALSE(gm.BossCabinBooksSelf->ActiveSelf()) << "the rocket hides the bookshelf at the press";
    EXPECT_FALSE(game.IsShown(kGlue));
    EXPECT_FALSE(game.IsShown(kWrench));
    game.Seconds(0.5);
    // The pressed button is still there to be measured, grown to 1.15 of its size; anything from
    // 1.13 to 1.17 passes.
    EXPECT_NEAR(game.Find(kRocket)->LocalScale().x, 1.15f, 0.02f);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    EXPECT_NEAR(game.GameTime() - at, 13.8, Slack(game));
    EXPECT_FALSE(gm.FastForwardBtn->ActiveSelf()) << "no fast-forward offered at any point";
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
}

TEST(RocketPrank, TheBossRisesToHisOwnXPlusThree) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kBanana);
    const double at = Choose(game, kRocket);
    GameManager& gm = game.Manager();
    // The rise runs from 11.5 s to 12.75 s after the press; the fall starts at 12.8 s.
    ASSERT_TRUE(game.RunUntil([&] { return game.GameTime() - at >= 12.77; }, 15.0));
    // At 12.77 s the rise is over and the fall is 0.03 s away, so boss and chair are both read at
    // their highest point. A later sample would catch them falling.
    const glm::vec3 boss = gm.BossParentReff->Position();
    // The height is compared with the x read at the same moment, not with a fixed number: at x =
    // -1.2 the boss should be at y = 1.8.
    EXPECT_NEAR(boss.y, boss.x + 3.0f, 0.05f);
    const glm::vec3 chair = Level().BossChairTemp->Position();
    EXPECT_NEAR(chair.y, chair.x + 3.0f, 0.05f);
}

TEST(RocketPrank, ALossStartsAgainAtStageOne) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kBanana);
    Choose(game, kGlue);
    // The glue needs 15.5 s to lose, so the 15 s limit used elsewhere would run out just before
    // the end.
    ASSERT_TRUE(game.RunUntil(LevelEnded, 20.0));
    prankplay::Replay(game, RocketPrankController::Instance);
    EXPECT_TRUE(game.IsShown(kTapToStart)) << "no checkpoint: the opening again";
}

TEST(RocketPrank, TheResultPageSavesTheSavageMeterAfterAWinAndTheAngelMeterAfterALoss) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "wrench" : "rope");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Start(game);
        // A win takes two answers, while the rope loses at the first stage. Both end within the 15
        // s limit, at 8.3 s and 10.1 s after their last press.
        if (won) {
            Choose(game, kBanana);
            Choose(game, kWrench);
        } else {
            Choose(game, kRope);
        }
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        prankplay::ExpectSavedAfterResultPage(game, kPosition, won);
    }
}

TEST(RocketPrank, EveryValueTheLevelSetsHasAStateWithAClipAndACaption) {
    // Each row names a controller, the integer values to look up and any states to check by name;
    // this level needs none by name.
    prankplay::ExpectStatesWithCaptions({
        {"Controllers/Zoda_Rocket", {1, 2, 3, 4, 5, 6}, {}},
        {"Controllers/Boss_Rocket", {1, 2, 3, 4, 5, 6, 7, 8}, {}},
    });
}
