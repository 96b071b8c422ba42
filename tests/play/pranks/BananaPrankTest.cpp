// The banana-and-rocket prank played through the real game from a save at its position (68): the
// start that hides the office, the timeline's pause and the tap, each path and its time from the
// press (the ends come from the groups' timelines), the group swap and the fast-forward 1.5 s after
// each press, a repeated level end, and the save the result page leaves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/Prank_1_BananaController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Options are named by a short path and the start button by its full path from BananaPrank; Choose
// and IsShown are given both forms.
constexpr int kPosition = 68;
constexpr const char* kTapToStart = "BananaPrank/Canvas/TapToStart";
constexpr const char* kStage2 = "BananaPrank/Canvas/Stage2";
constexpr const char* kMessage2 = "BananaPrank/Canvas/Message_2";
constexpr const char* kBanana = "Stage1/Option1";
constexpr const char* kRope = "Stage1/Option2";
constexpr const char* kWrench = "Stage2/Option1";
constexpr const char* kRocket = "Stage2/Option2";
// PlayPaths takes a checkpoint value to compare with the last number of each path. This level is
// given a constant zero, so every path below has to expect 0.
const int32_t kNoCheckpoint = 0;

// Uses EXPECT because gtest's ASSERT macros return void and can't stand in a function that returns
// a reference. The message is therefore recorded just before the dereference.
Prank_1_BananaController& Level() {
    EXPECT_TRUE(Prank_1_BananaController::Instance) << "no Prank_1_BananaController in the scene";
    return *Prank_1_BananaController::Instance;
}

// The panel and its prompt are separate objects, so stage 2 counts as open only when both show.
bool StageTwoOpen(PlayHarness& game) { return game.IsShown(kStage2) && game.IsShown(kMessage2); }

// The button appears when the timeline pauses, about 1 s in, so the tap has to wait for it. The 5
// s limit leaves room for that.
void Start(PlayHarness& game) {
    Begin(game);
    game.WaitUntilShown(kTapToStart, 5.0).Tap(kTapToStart);
}
}  // namespace

// Times count from the last press of a path, so the wrench's 5.5 s doesn't include the banana
// before it. Adding the 1.5 s delay to the timeline gives each figure: 1.5 + 4.5 = 6.0 for the
// banana, 1.5 + 4 = 5.5 for the rope and the wrench, 1.5 + 5 = 6.5 for the rocket.
TEST(BananaPrank, EachPathEndsWhenItsGroupSays) {
    using prankplay::End;
    // Each group's timeline starts 1.5 s after the press: stage 2 at 4.5 s into the banana's, the rope's
    // loss and the wrench's win at 4 s, the rocket's win at 5 s.
    prankplay::PlayPaths(kPosition,
                         {
                             {"banana", {kBanana}, 6.0, End::StageTwo, 0},
                             {"rope", {kRope}, 5.5, End::Lost, 0},
                             {"wrench", {kBanana, kWrench}, 5.5, End::Won, 0},
                             {"rocket", {kBanana, kRocket}, 6.5, End::Won, 0},
                         },
                         Start, StageTwoOpen, kNoCheckpoint);
}

TEST(BananaPrank, TheOfficeStaysHiddenAndTheTimelineWaitsForTheTap) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    // Begin alone is used here, as Start would tap the button before the hidden office and the
    // paused timeline could be checked.
    Begin(game);
    GameManager& gm = game.Manager();
    Prank_1_BananaController& level = Level();
    EXPECT_TRUE(GameManager::PrankLevelPlaying);
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
    EXPECT_FALSE(gm.BossChairReff->ActiveSelf());
    for (const auto& door : gm.BossDoors) EXPECT_FALSE(door->ActiveSelf());
    EXPECT_TRUE(level.Group1->ActiveSelf());
    EXPECT_FALSE(game.IsShown(kTapToStart)) << "no button until the timeline pauses";

    EXPECT_NEAR(SecondsUntilShown(game, kTapToStart), 1.0, Slack(game));
    // The pause is what holds the level: while it lasts, the start hasn't been reported either,
    // and only the tap changes both.
    EXPECT_EQ(level.PlayableDir_1->State(), eng::PlayState::Paused);
    EXPECT_FALSE(LevelController::Instance->PlayBegan());
    // Choose returns the time of the press, which serves as zero for the waits below.
    const double tapAt = Choose(game, kTapToStart);
    game.Step();
    EXPECT_TRUE(LevelController::Instance->PlayBegan());
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    EXPECT_TRUE(level.ManagerText->ActiveSelf());
    EXPECT_EQ(gm.PlayerAnimReff->GetInteger("Equals"), 7);
    EXPECT_EQ(gm.BossAnimReff->GetInteger("Equals"), 4);
    // Checked again after the tap because starting play must not bring the office camera back over
    // the prank's own view.
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());

    // The returned times of this wait and the next two are dropped: they carry the game from one
    // event to the next and so prove the order, second text on, second text off, bubble on. Only
    // the choice buttons have a fixed time, 4.0 s after the tap.
    SecondsUntil(game, tapAt, [&] { return level.ManagerText2->ActiveSelf(); });
    EXPECT_FALSE(level.ManagerText->ActiveSelf()) << "the second text replaces the first";
    SecondsUntil(game, tapAt, [&] { return !level.ManagerText2->ActiveSelf(); });
    SecondsUntil(game, tapAt, [&] { return level.ThinkBubble->ActiveSelf(); });
    EXPECT_NEAR(SecondsUntil(game, tapAt, [&] { return game.IsShown(kBanana); }), 4.0, Slack(game));
    EXPECT_FALSE(level.ThinkBubble->ActiveSelf());
}

TEST(BananaPrank, AnsweringTheCallReachesTheTapSixPointEightSecondsLater) {
    // The asset opens with the tap; the call members are there for a call opening all the same.
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    Prank_1_BananaController& level = Level();
    // Waiting for the button first means the timeline is already paused when the call is lifted,
    // so the handler has to get it running again without a tap.
    game.WaitUntilShown(kTapToStart, 5.0);
    const double at = game.GameTime();
    level.LiftTheCall();
    // Read with no step after the handler, so the animator value must be set at once, while the
    // start is reported only 6.8 s later.
    EXPECT_EQ(game.Manager().PlayerAnimReff->GetInteger("Equals"), 3);
    EXPECT_FALSE(LevelController::Instance->PlayBegan()) << "the lift itself reports nothing";
    EXPECT_NEAR(SecondsUntil(game, at, [] { return LevelController::Instance->PlayBegan(); }), 6.8, Slack(game));
    EXPECT_EQ(level.PlayableDir_1->State(), eng::PlayState::Playing);
    EXPECT_TRUE(level.ManagerText->ActiveSelf());
    EXPECT_FALSE(game.IsShown(kTapToStart));
}

TEST(BananaPrank, TheGroupsSwapAndFastForwardComesOneAndAHalfSecondsAfterEachPress) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    GameManager& gm = game.Manager();
    Prank_1_BananaController& level = Level();
    // One swap: the button pressed, the group that must appear and the groups that must be gone by
    // then.
    struct Press {
        const char* button;
        eng::Ref<eng::GameObject> shows;
        std::vector<eng::Ref<eng::GameObject>> hides;
    };
    // The order matters because both presses share one game: the wrench belongs to stage 2, which
    // only opens after the banana. The second press also checks that Group3 is off, not just the
    // group that was showing.
    for (const Press& press :
         {Press{kBanana, level.Group2, {level.Group1}}, Press{kWrench, level.Group4, {level.Group2, level.Group3}}}) {
        SCOPED_TRACE(press.button);
        const double at = Choose(game, press.button);
        // 1.2 s falls between the two events, after the prompts go at 1.0 s and before the swap at
        // 1.5 s, so the fast-forward button can be seen to be still hidden.
        game.Seconds(1.2);
        EXPECT_FALSE(game.IsShown("BananaPrank/Canvas/Message_1")) << "the prompts go at 1 s";
        EXPECT_FALSE(gm.FastForwardBtn->ActiveSelf()) << "the exit offers no fast-forward";
        EXPECT_NEAR(SecondsUntil(game, at, [&] { return press.shows->ActiveSelf(); }), 1.5, Slack(game));
        for (const auto& hidden : press.hides) EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
        EXPECT_TRUE(gm.FastForwardBtn->ActiveSelf());
        // Only the banana leads on to stage 2. The game has to reach it before the loop presses
        // the wrench, and the text must have come and gone on the way.
        if (press.button == kBanana) {
            SecondsUntil(game, at, [&] { return level.PleaseSitText->ActiveSelf(); });
            ASSERT_TRUE(game.RunUntil([&] { return StageTwoOpen(game); }, 10.0));
            EXPECT_FALSE(level.PleaseSitText->ActiveSelf());
        }
    }
}

TEST(BananaPrank, ASecondLevelEndChangesNothingButAsksForAnAdvert) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kBanana);
    Choose(game, kRocket);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    // Counted after the real end, so adverts asked for by the win itself don't satisfy the check
    // below.
    const size_t advertCalls = game.Adverts().Calls().size();
    // The failing end is called last on purpose: if a repeated end were acted on, it would turn
    // the win into a loss. The advert count needs to grow by at least one over the two calls.
    Level().ShowLC();
    Level().ShowLF();
    game.Step();
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_FALSE(GameManager::LevelFailedBool);
    EXPECT_GT(game.Adverts().Calls().size(), advertCalls);
    // The save is checked as a win, so the extra ends must not have leaked into what the result
    // page stores.
    prankplay::ExpectSavedAfterResultPage(game, kPosition, true);
}

TEST(BananaPrank, TheResultPageSavesTheAngelMeterAfterALoss) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    // The rope loses in stage 1 with a single press, the shortest way to a lost result page.
    Choose(game, kRope);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    prankplay::ExpectSavedAfterResultPage(game, kPosition, false);
}
