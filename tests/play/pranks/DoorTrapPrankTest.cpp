// The door-trap prank played through the real game from a save at its position (78): the opening
// after the tap, each path and its time from the press, the bucket run that only reaches its last
// waypoint, the retry checkpoint across a new creation of the level, and the save the result page
// leaves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/Prank7Controller.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// The four options belong to two stages: the bottle ends the level in the first, and the bucket
// opens the second, where the glue and the fork can be pressed.
constexpr int kPosition = 78;
constexpr const char* kTapToStart = "DoorTrapPrank/Canvas/TapToStart";
constexpr const char* kStage2 = "DoorTrapPrank/Canvas/Stage2";
constexpr const char* kMessage2 = "DoorTrapPrank/Canvas/Message_2";
constexpr const char* kBottle = "Stage1/Option1";
constexpr const char* kBucket = "Stage1/Option2";
constexpr const char* kGlue = "Stage2/Option1";
constexpr const char* kFork = "Stage2/Option2";

Prank7Controller& Level() {
    EXPECT_TRUE(Prank7Controller::Instance) << "no Prank7Controller in the scene";
    return *Prank7Controller::Instance;
}

bool StageTwoOpen(PlayHarness& game) { return game.IsShown(kStage2) && game.IsShown(kMessage2); }

void Start(PlayHarness& game) {
    Begin(game);
    game.Tap(kTapToStart);
}

// Compares x and z only, so a difference in height between the rig and its marker doesn't count.
// The limit is a distance, not a limit per axis: offsets of 0.01 and 0.01 give about 0.014 and
// pass, while 0.02 and 0.01 give about 0.022 and fail.
bool OnMarker(const eng::Ref<eng::GameObject>& object, int marker) {
    const glm::vec3 at = Level().AllPositions[marker]->Position();
    return glm::length(glm::vec2(object->Position().x - at.x, object->Position().z - at.z)) < 0.02f;
}
}  // namespace

TEST(DoorTrapPrank, EachPathEndsWhenAndHowItShould) {
    using prankplay::End;
    // The bucket sets the checkpoint to 1 on its way into stage 2. The glue loses there and keeps
    // it, the fork wins and clears it, and the bottle loses in stage 1 without ever setting it.
    prankplay::PlayPaths(kPosition,
                         {
                             {"bottle", {kBottle}, 5.76, End::Lost, 0},
                             {"bucket", {kBucket}, 6.96, End::StageTwo, 1},
                             {"glue", {kBucket, kGlue}, 7.5, End::Lost, 1},
                             {"fork", {kBucket, kFork}, 5.5, End::Won, 0},
                         },
                         Start, StageTwoOpen, Prank7Controller::LevelProgressIndex);
}

TEST(DoorTrapPrank, TheTapWalksTheBossUpAndTheBucketRunReachesOnlyItsLastWaypoint) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    // Only Begin is called, so the starting places can be checked before the tap moves the boss
    // from marker 1 to marker 2.
    Begin(game);
    GameManager& gm = game.Manager();
    Prank7Controller& level = Level();
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[0]->Position()));
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[1]->Position()));
    const double tapAt = Choose(game, kTapToStart);
    game.Step();
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    // The player stands at the place the GameManager keeps for him, not at one of the level's
    // markers.
    EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), gm.PlayerInitialPosition->Position()));
    EXPECT_NEAR(SecondsUntil(game, tapAt, [&] { return game.IsShown(kBucket); }), 1.75, Slack(game));
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[2]->Position()));

    const double at = Choose(game, kBucket);
    // Taken before the trap moves the door, so the x angle can be compared with it afterwards. A
    // turn applied to the wrong axis, or to more than one, would show there.
    const glm::vec3 doorAngles = level.DoorObject->Euler();
    // Collects over all frames of the run: once a frame finds the boss on a waypoint, later frames
    // can't clear it.
    bool stoodOnAWaypoint = false;
    // The condition does two jobs on each frame: it samples the boss's position and then tells
    // whether stage 2 has opened, which ends the wait. The samples count only between 3.96 and 6.2
    // s, while stage 2 is expected at 6.96 s, so the final approach stays out of them.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const double since = game.GameTime() - at;
            // The run's legs overlap, so no leg before the last ends where it was heading.
            if (since > 3.96 && since < 6.2)
                for (const int marker : {9, 10, 11}) stoodOnAWaypoint |= OnMarker(gm.BossParentReff, marker);
            return StageTwoOpen(game);
        },
        10.0));
    EXPECT_FALSE(stoodOnAWaypoint) << "the boss turns to the next waypoint before reaching one";
    // The last leg has no successor to cut it short, so marker 12 is the one waypoint that he
    // reaches, and he takes over its heading as well.
    EXPECT_TRUE(OnMarker(gm.BossParentReff, 12));
    EXPECT_NEAR(gm.BossParentReff->Euler().y, level.AllPositions[12]->Euler().y, 0.5f);
    EXPECT_NEAR(level.DoorObject->Euler().z, -90.0f, 0.5f) << "the door turned on its z angle alone";
    EXPECT_NEAR(level.DoorObject->Euler().x, doorAngles.x, 0.01f);
    EXPECT_TRUE(gm.BossHoldings->Bucket->ActiveSelf());
    // There are two buckets, the level's prop and the one the boss carries. They must change over
    // together, or the player would see two or none.
    EXPECT_FALSE(level.Bucket->Owner().ActiveSelf()) << "the bucket passed to the boss";
    // The hair would poke through the bucket, so each piece has to be off while he wears it; the
    // glue ending brings hair back when the bucket comes off.
    for (const auto& hair : gm.BossHoldings->HairObject) EXPECT_FALSE(hair->ActiveSelf());
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "root|RunningPanick");
}

TEST(DoorTrapPrank, ALossWithTheGlueResumesInTheRunAndAWinClearsIt) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kBucket);
    Choose(game, kGlue);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    ASSERT_EQ(Prank7Controller::LevelProgressIndex, 1);
    GameManager& gm = game.Manager();
    // Only the entries from index 3 on are required to show again; the first three are left out of
    // this check.
    for (size_t i = 3; i < gm.BossHoldings->HairObject.size(); ++i)
        EXPECT_TRUE(gm.BossHoldings->HairObject[i]->ActiveSelf()) << "the hair shows when the bucket comes off";

    // The count already includes the first start, so it is noted before Replay and compared as a
    // difference.
    const int startsBefore = prankplay::StartsReported(game);
    prankplay::Replay(game, Prank7Controller::Instance);
    Prank7Controller& level = Level();
    const double startedAt = game.GameTime();
    EXPECT_FALSE(game.IsShown(kTapToStart));
    EXPECT_FALSE(game.Manager().SkipButton->ActiveSelf()) << "no skip-level button on this resumed start";
    // The glue ending took the bucket off, so the resumed start has to put it back on. With the
    // boss on marker 12, this restores the picture at the end of the bucket run.
    EXPECT_TRUE(game.Manager().BossHoldings->Bucket->ActiveSelf());
    EXPECT_TRUE(Near(game.Manager().CameraReff->Position(), level.AllPositions[13]->Position()));
    EXPECT_TRUE(Near(game.Manager().BossParentReff->Position(), level.AllPositions[12]->Position()));
    game.Step(2);
    EXPECT_EQ(game.Manager().BossAnimReff->CurrentStateName(), "root|RunningPanick");
    EXPECT_NEAR(SecondsUntil(game, startedAt, [&] { return StageTwoOpen(game); }), 0.6, Slack(game));
    // Checked only once stage 2 is open, so a second report made during the 0.6 s before it would
    // be counted too.
    EXPECT_EQ(prankplay::StartsReported(game), startsBefore + 1) << "the start is reported once";

    const double at = Choose(game, kFork);
    // The same 5.5 s as in the path table, where the fork follows a full bucket run.
    EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 5.5, Slack(game));
    EXPECT_TRUE(game.Manager().BossHoldings->ElectricShock->ActiveSelf());
    EXPECT_EQ(Prank7Controller::LevelProgressIndex, 0);
    prankplay::Replay(game, Prank7Controller::Instance);
    EXPECT_TRUE(game.IsShown(kTapToStart)) << "a win sends the next creation back to the opening";
}

TEST(DoorTrapPrank, TheResultPageSavesTheSavageMeterAfterAWinAndTheAngelMeterAfterALoss) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "fork" : "bottle");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Start(game);
        // The fork lies behind the bucket, so the win takes two presses; the bottle loses with
        // one, before the checkpoint is set.
        if (won) {
            Choose(game, kBucket);
            Choose(game, kFork);
        } else {
            Choose(game, kBottle);
        }
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        prankplay::ExpectSavedAfterResultPage(game, kPosition, won);
    }
}

TEST(DoorTrapPrank, EveryValueTheLevelSetsHasAStateWithAClipAndACaption) {
    // The boss is driven both by values and by one named state, the door trap by names alone, so
    // its list of values is empty. A value newly set by the level must be added here to be
    // covered.
    prankplay::ExpectStatesWithCaptions({
        {"Controllers/Boss_Prank7", {1, 2, 3, 4, 5, 6}, {"root|RunningPanick"}},
        {"Controllers/Prop_DoorTrap", {}, {"OnTheDoor", "Drop"}},
    });
}
