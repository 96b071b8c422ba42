// The spiked-sandwich prank played through the real game from a save at its position (36): the
// intro timeline's pause and the tap, each path and its time from the press, the retry checkpoint
// across a new creation of the level, and the save the result page leaves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resource.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/SandwitchPrankController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 36;
constexpr const char* kTapToStart = "SandwichPrank/Canvas/TapToStart";
constexpr const char* kStage2 = "SandwichPrank/Canvas/Stage2";
constexpr const char* kMessage2 = "SandwichPrank/Canvas/Message_2";
constexpr const char* kSalt = "Stage1/Option1";
constexpr const char* kChilli = "Stage1/Option2";
constexpr const char* kSaltInGlass = "Stage2/Option1";
constexpr const char* kVinegar = "Stage2/Option2";

// The reference belongs to the creation of the level that is current at the call. After a replay,
// call this again instead of using an older reference.
SandwitchPrankController& Level() {
    EXPECT_TRUE(SandwitchPrankController::Instance) << "no SandwitchPrankController in the scene";
    return *SandwitchPrankController::Instance;
}

bool StageTwoOpen(PlayHarness& game) { return game.IsShown(kStage2) && game.IsShown(kMessage2); }

// Through the intro's pause and the tap.
void Start(PlayHarness& game) {
    Begin(game);
    // The button is not there at the start: the intro runs for about 1.5 s before it pauses and
    // shows it, so the tap has to wait. The 5 s is only an upper limit.
    game.WaitUntilShown(kTapToStart, 5.0).Tap(kTapToStart);
}
}  // namespace

TEST(SandwitchPrank, EachPathEndsWhenAndHowItShould) {
    using prankplay::End;
    // The last number is the checkpoint expected after the path. The chilli sets it to 1, losing
    // at the glass keeps it at 1, and the vinegar win puts it back to 0; salt loses before it is
    // ever set. Times count from the last press, so "salt in the glass" ends 4.0 s after the glass
    // answer, not after the chilli.
    prankplay::PlayPaths(kPosition,
                         {
                             {"salt", {kSalt}, 10.1, End::Lost, 0},
                             {"chilli", {kChilli}, 9.6, End::StageTwo, 1},
                             {"salt in the glass", {kChilli, kSaltInGlass}, 4.0, End::Lost, 1},
                             {"vinegar", {kChilli, kVinegar}, 7.0, End::Won, 0},
                         },
                         Start, StageTwoOpen, SandwitchPrankController::LevelProgressIndex);
}

TEST(SandwitchPrank, TheIntroHidesTheOfficeUntilTheGameViewAndPausesForTheTap) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    GameManager& gm = game.Manager();
    SandwitchPrankController& level = Level();
    EXPECT_TRUE(GameManager::PrankLevelPlaying);
    // While the intro plays, the game's camera and the boss are off, but the player is already
    // active and standing at marker 3. The same camera, boss and hidden objects are checked again
    // after the tap, when they must be on.
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
    EXPECT_TRUE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[3]->Position()));
    for (const auto& hidden : level.HiddenObjects) EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();

    EXPECT_NEAR(SecondsUntilShown(game, kTapToStart), 1.5, Slack(game));
    EXPECT_EQ(level.Director->State(), eng::PlayState::Paused);
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[4]->Position()));
    // Two idle seconds show that the paused timeline really waits for the tap and does not run on
    // to stage 1 by itself.
    game.Seconds(2.0);
    EXPECT_FALSE(game.IsShown(kChilli)) << "nothing happens before the tap";

    // Choose is used for the opening button as well because it returns the time of the press, from
    // which the 2.5 s to stage 1 are counted.
    const double tapAt = Choose(game, kTapToStart);
    game.Step();
    EXPECT_TRUE(level.BossSpeakText->ActiveSelf());
    EXPECT_TRUE(LevelController::Instance->PlayBegan());
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    // The wait is measured from tapAt, so the frame stepped above is included. Everything checked
    // below is read at the moment stage 1 appears.
    EXPECT_NEAR(SecondsUntil(game, tapAt, [&] { return game.IsShown(kChilli); }), 2.5, Slack(game));
    EXPECT_TRUE(gm.CameraReff->ActiveSelf());
    EXPECT_TRUE(gm.BossParentReff->ActiveSelf());
    EXPECT_FALSE(level.Director->Owner().ActiveSelf());
    // This asks for the state in the hierarchy because the text's own flag may stay on when a
    // parent is switched off; ActiveSelf alone could not tell that the speech is gone.
    EXPECT_FALSE(level.BossSpeakText->ActiveInHierarchy()) << "the speech goes with the intro";
    for (const auto& hidden : level.HiddenObjects) EXPECT_TRUE(hidden->ActiveSelf()) << hidden->Name();
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[6]->Position()));
    EXPECT_TRUE(game.Logged("-------------------"));
}

TEST(SandwitchPrank, ALossAtTheGlassResumesAtTheGlassAndAWinClearsIt) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    // The chilli is what sets the checkpoint; the wrong answer at the glass then loses the level
    // without clearing it.
    Choose(game, kChilli);
    Choose(game, kSaltInGlass);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    // The test stops here if the checkpoint is not 1, since the replay below would open with the
    // intro and all its checks would fail for that one reason.
    ASSERT_EQ(SandwitchPrankController::LevelProgressIndex, 1);

    prankplay::Replay(game, SandwitchPrankController::Instance);
    GameManager& gm = game.Manager();
    // Taken after the replay, so that it refers to the new creation of the level and not to the
    // one that was lost.
    SandwitchPrankController& level = Level();
    // The start time is read before any frame is stepped, so the two frames below count towards
    // the 2.0 s until the glass stage opens.
    const double startedAt = game.GameTime();
    EXPECT_FALSE(level.Director->Owner().ActiveSelf()) << "no intro";
    EXPECT_FALSE(game.IsShown(kTapToStart));
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    EXPECT_TRUE(gm.BossParentReff->ActiveSelf());
    EXPECT_TRUE(LevelController::Instance->PlayBegan()) << "the start is reported at once";
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[4]->Position()));
    // The animators get two frames to enter their states before the state names are read.
    game.Step(2);
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "root|ChilliSandwich");
    EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "root|SittingIdle 0");
    EXPECT_TRUE(level.SandwitchParent->ActiveSelf()) << "the props stay as the asset has them";
    EXPECT_NEAR(SecondsUntil(game, startedAt, [&] { return StageTwoOpen(game); }), 2.0, Slack(game));

    // The resumed stage is played like the full path: the vinegar still wins after 7.0 s, although
    // the chilli was not chosen in this creation.
    const double at = Choose(game, kVinegar);
    EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 7.0, Slack(game));
    EXPECT_EQ(SandwitchPrankController::LevelProgressIndex, 0);
    prankplay::Replay(game, SandwitchPrankController::Instance);
    // Level() is called again because `level` still refers to the creation before this second
    // replay.
    EXPECT_TRUE(Level().Director->Owner().ActiveSelf()) << "a win sends the next creation back to the intro";
}

TEST(SandwitchPrank, TheResultPageSavesTheSavageMeterAfterAWinAndTheAngelMeterAfterALoss) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "vinegar" : "salt");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Start(game);
        // Both passes end with the checkpoint at 0, as the path table shows for vinegar and for
        // salt, so neither leaves a resumed glass stage behind, where the opening button that
        // Start waits for is not shown.
        if (won) {
            Choose(game, kChilli);
            Choose(game, kVinegar);
        } else {
            Choose(game, kSalt);
        }
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        prankplay::ExpectSavedAfterResultPage(game, kPosition, won);
    }
}

TEST(SandwitchPrank, EveryValueTheLevelSetsHasAStateWithAClipAndACaption) {
    // The third list holds states looked up by name. They are the two states that player and boss
    // are expected to be in when a game resumes at the glass.
    prankplay::ExpectStatesWithCaptions({
        {"Controllers/Zoda_Sandwitch", {3, 5, 6, 7}, {"root|SittingIdle 0"}},
        {"Controllers/Boss_Sandwitch", {1, 2, 3, 4, 5}, {"root|ChilliSandwich"}},
    });
}
