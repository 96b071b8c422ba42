// The office-dog prank played through the real game from a save at its position (46): each path and
// its time from the press, the named states of stage 2 holding while "Equals" stays set, the retry
// checkpoint across a new creation of the level, and the save the result page leaves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resource.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/DogPrankController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// The option paths are relative to the level's canvas, while the start button, the panel and the
// prompt are given in full.
constexpr int kPosition = 46;
constexpr const char* kTapToStart = "DogPrank/Canvas/TapToStart";
constexpr const char* kStage2 = "DogPrank/Canvas/Stage2";
constexpr const char* kMessage2 = "DogPrank/Canvas/Message_2";
constexpr const char* kSkateboard = "Stage1/Option1";
constexpr const char* kDog = "Stage1/Option2";
constexpr const char* kBomb = "Stage2/Option1";
constexpr const char* kGlue = "Stage2/Option2";

DogPrankController& Level() {
    EXPECT_TRUE(DogPrankController::Instance) << "no DogPrankController in the scene";
    return *DogPrankController::Instance;
}

// Serves both as the end condition of the dog path and as the sign that a resumed level is ready
// for its choice.
bool StageTwoOpen(PlayHarness& game) { return game.IsShown(kStage2) && game.IsShown(kMessage2); }

void Start(PlayHarness& game) {
    Begin(game);
    game.Tap(kTapToStart);
}
}  // namespace

TEST(DogPrank, EachPathEndsWhenAndHowItShould) {
    using prankplay::End;
    // Each time runs from the path's last press, so the bomb's 6.451 s starts after the dog has
    // already led to stage 2. The skateboard loses before the checkpoint is set and leaves 0, so a
    // retry begins at the opening; the glue loses after it and leaves 1.
    prankplay::PlayPaths(kPosition,
                         {
                             {"skateboard", {kSkateboard}, 3.51, End::Lost, 0},
                             {"dog", {kDog}, 10.15, End::StageTwo, 1},
                             {"bomb", {kDog, kBomb}, 6.451, End::Won, 0},
                             {"glue", {kDog, kGlue}, 7.75, End::Lost, 1},
                         },
                         Start, StageTwoOpen, DogPrankController::LevelProgressIndex);
}

TEST(DogPrank, TheTapWalksTheBossAndTheDogChasesHim) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Begin(game);
    GameManager& gm = game.Manager();
    DogPrankController& level = Level();
    // Markers 0, 1 and 2 place the camera, the player and the boss before the tap. AllPositions is
    // read by index throughout, so reordering it in the scene would move these checks to other
    // spots.
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[0]->Position()));
    EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[1]->Position()));
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[2]->Position()));
    const double tapAt = Choose(game, kTapToStart);
    game.Step();
    EXPECT_FALSE(gm.BossPhone->ActiveSelf());
    EXPECT_TRUE(LevelController::Instance->PlayBegan());
    // The choices open when the walk is over: at 2.0 s the boss must already stand on marker 3.
    EXPECT_NEAR(SecondsUntil(game, tapAt, [&] { return game.IsShown(kDog); }), 2.0, Slack(game));
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[3]->Position()));

    const double at = Choose(game, kDog);
    // The result is dropped and the time worked out from the clock on the next line; the call
    // itself moves the game on to the state. The dog turns aggressive at 1.5 s and runs at 3.5 s,
    // so the barking phase lasts 2 s.
    SecondsUntil(game, at, [&] { return level.DogAnimReff->CurrentStateName() == "Agression"; });
    EXPECT_NEAR(game.GameTime() - at, 1.5, Slack(game));
    EXPECT_TRUE(level.DogBarkSound->ActiveSelf());
    SecondsUntil(game, at, [&] { return level.DogAnimReff->CurrentStateName() == "Run"; });
    EXPECT_NEAR(game.GameTime() - at, 3.5, Slack(game));
}

TEST(DogPrank, TheStageTwoStatesHoldWhileEqualsStaysSet) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kDog);
    const double at = Choose(game, kBomb);
    GameManager& gm = game.Manager();
    // Choose has already used up some time since the press, so that part is taken off: with 0.02 s
    // gone, the game runs another 3.28 s and the checks fall at 3.3 s.
    game.Seconds(3.3 - (game.GameTime() - at));
    // These states are played by name while "Equals" still holds an earlier value. A transition on
    // that value would pull the rig out of them, so finding them still current well into the
    // sequence is the point of the test.
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "SitNowBomb");
    EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "Laughter");
    EXPECT_TRUE(Level().Bomb->ActiveSelf());
    EXPECT_FALSE(Level().DogAnimReff->Owner().ActiveSelf()) << "the dog ran off in the chase";
    // Brings the clock to 5.0 s after the press, still short of the win at 6.451 s, so the level
    // is running when the second state is checked.
    game.Seconds(1.7);
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "SitFirecracker");
    EXPECT_TRUE(Level().FallSound->ActiveSelf());
}

TEST(DogPrank, ALossWithTheGlueResumesAtStageTwoAndAWinClearsIt) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kDog);
    Choose(game, kGlue);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    // The loss in stage 2 must leave the checkpoint at 1; the rest of the test depends on it, so
    // it stops here otherwise.
    ASSERT_EQ(DogPrankController::LevelProgressIndex, 1);

    prankplay::Replay(game, DogPrankController::Instance);
    GameManager& gm = game.Manager();
    DogPrankController& level = Level();
    const double startedAt = game.GameTime();
    EXPECT_FALSE(game.IsShown(kTapToStart));
    EXPECT_FALSE(gm.SkipButton->ActiveSelf());
    EXPECT_TRUE(LevelController::Instance->PlayBegan()) << "the start is reported at once";
    // The chase comes before stage 2, so a level resumed there has to start with the dog already
    // gone.
    EXPECT_FALSE(level.DogAnimReff->Owner().ActiveSelf());
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[21]->Position()));
    // -90 and 270 degrees are the same heading, but Near compares the numbers, so both ways of
    // writing the angle are accepted.
    EXPECT_TRUE(Near(gm.BossParentReff->Euler(), {0, -90, 0}) || Near(gm.BossParentReff->Euler(), {0, 270, 0}));
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[22]->Position()));
    game.Step(2);
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "root|idel");
    // Measured from the resumed start and not from a press, as no tap opens the level this time.
    EXPECT_NEAR(SecondsUntil(game, startedAt, [&] { return StageTwoOpen(game); }), 0.5, Slack(game));

    const double at = Choose(game, kBomb);
    // The bomb has to take as long here as in the path table, although the opening and the chase
    // were skipped.
    EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 6.451, Slack(game));
    EXPECT_EQ(DogPrankController::LevelProgressIndex, 0);
    // The win put the checkpoint back to 0, and the new creation must act on it by showing the
    // start button again.
    prankplay::Replay(game, DogPrankController::Instance);
    EXPECT_TRUE(game.IsShown(kTapToStart)) << "a win sends the next creation back to the opening";
}

TEST(DogPrank, TheResultPageSavesTheSavageMeterAfterAWinAndTheAngelMeterAfterALoss) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "bomb" : "skateboard");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Start(game);
        // The win needs both stages, while the loss is taken in stage 1 with the skateboard. This
        // covers a result page reached before any checkpoint was set.
        if (won) {
            Choose(game, kDog);
            Choose(game, kBomb);
        } else {
            Choose(game, kSkateboard);
        }
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        prankplay::ExpectSavedAfterResultPage(game, kPosition, won);
    }
}

TEST(DogPrank, EveryValueAndNamedStateHasAClipAndACaption) {
    // An empty list of values means that the rig is driven by state names alone, as the dog is.
    // The names must be spelled exactly as in the controller assets, since they are looked up as
    // text.
    prankplay::ExpectStatesWithCaptions({
        {"Controllers/Zoda_DogPrank", {1}, {"PutBomb", "PutGlue", "Laughter"}},
        {"Controllers/Boss_DogPrank", {1, 2, 3, 4}, {"SitNowBomb", "SitFirecracker", "SitNow", "root|idel"}},
        {"Controllers/Prop_OfficeDog", {}, {"Agression", "Run"}},
    });
}
