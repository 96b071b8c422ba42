// The drunk night played through the real game from saves at its two positions with the walk done:
// the boss's speech, the accelerator drive (94) and the steered one (118), the obstacles' icons,
// the crash and both endings, each timed from the step that starts it.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/laptop_phone_outings/DrunkLevel.h"
#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Dereferences the instance unchecked, so call it only once the level is running.
DrunkLevel& Level() { return *DrunkLevel::Instance; }
// The tests read this animator parameter to tell which sequence has begun: 2 for the crash, 4 for
// the winning ending and 5 for the losing one.
int PlayerEquals(PlayHarness& game) { return game.Manager().PlayerAnimReff->GetInteger("Equals"); }

// From the tap to the drive; returns the seconds the speech lasted.
double ToTheDrive(PlayHarness& game) {
    Begin(game);
    const double tapped = Choose(game, "DrunkNight/Canvas/TapToStart");
    return SecondsUntil(game, tapped, [&] { return game.IsShown("DrunkNight/MiniGamePlay"); });
}

// Holds the accelerator until the drive ends, then past it.
void Drive(PlayHarness& game) {
    // The press is kept for half a second after the destination group appears, so the drive ends
    // with the accelerator still down. The release and one more step then leave no press for the
    // choice that follows.
    game.Press("DriveCanvas/Accelerator");
    game.RunUntil([&] { return game.IsShown("Group1"); }, 10.0);
    game.Seconds(0.5).Release().Step();
}
}  // namespace

TEST(DrunkNight, TheSpeedReadoutRunsInStepsOfThree) {
    // The needle's angle is negative, and each full ten degrees adds three: -19 still counts as
    // one ten and reads 3, while -200 holds twenty tens and reads 60.
    const int cases[][2] = {{0, 0}, {-9, 0}, {-10, 3}, {-19, 3}, {-200, 60}};
    for (const auto& c : cases) EXPECT_EQ(DrunkLevel::SpeedReadout(c[0]), c[1]) << c[0];
}

TEST(DrunkNight, TheAcceleratorRollsTheCarUntilTheEndAndTheNeedleFollows) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(94));
    EXPECT_NEAR(ToTheDrive(game), 5.0, Slack(game)) << "five seconds of the boss's speech";
    eng::GameObject& car = *Level().CarParent;
    game.Press("DriveCanvas/Accelerator").Seconds(1.0);
    EXPECT_TRUE(Level().MoveCharacter);
    EXPECT_FALSE(game.IsShown("DriveCanvas/HelpImage")) << "the press hides the hint";
    game.Release().Step();
    // Taken one frame after the release, once the car has had its chance to stop; the ten steps
    // below would reveal any coasting.
    const float stoppedAt = car.LocalPosition().x;
    const int needle = Level().Speedometer;
    game.Step(10);
    EXPECT_FLOAT_EQ(car.LocalPosition().x, stoppedAt) << "a release stops the car at once";
    // Full speed lies at -200, so returning to rest means counting up. The exact +10 needs a
    // needle at least ten degrees below zero, which the one-second press provides.
    EXPECT_EQ(Level().Speedometer, needle + 10) << "the needle returns one degree a frame";
    game.Press("DriveCanvas/Accelerator");
    ASSERT_TRUE(game.RunUntil([&] { return Level().Speedometer == -200; }, 4.0)) << "the needle reaches full";
    // The accelerator is still held, so five more frames would push the needle past -200 if it
    // were not kept there.
    game.Step(5);
    EXPECT_EQ(Level().Speedometer, -200) << "and stays there";
    EXPECT_EQ(Level().SpeedText->Value, "60");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Group1"); }, 4.0));
    game.Seconds(0.5);
    // The car is checked half a second after the end with the accelerator still down. The narrow
    // range from 189 to 190 would catch a car that rolled on.
    EXPECT_LE(car.LocalPosition().x, 190.0f);
    EXPECT_GT(car.LocalPosition().x, 189.0f) << "held past the end, the car stops once, there";
    EXPECT_FALSE(game.IsShown("DriveCanvas/Accelerator"));
    EXPECT_FALSE(game.IsShown("DriveCanvas/Accelerometer"));
    game.Release();
}

TEST(DrunkNight, ASecondHitWithinTwoSecondsShowsNoIcon) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(94));
    ToTheDrive(game);
    // Looked up before the drive because a hit coin is deactivated, and that is how the test below
    // sees the second hit.
    eng::GameObject& coin = *game.Find("Obstacles/Obstacle2");
    game.Press("DriveCanvas/Accelerator");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Canvas/BadEmojie"); }, 3.0)) << "the bin knocked aside";
    const double hit = game.GameTime();
    ASSERT_TRUE(game.RunUntil([&] { return !coin.ActiveSelf(); }, 1.0)) << "the coin just behind it";
    EXPECT_FALSE(game.IsShown("Canvas/GoodEmojie")) << "while the first icon shows";
    // Timed from the first hit: the coin neither replaces the bad icon nor extends its two
    // seconds.
    EXPECT_NEAR(SecondsUntil(game, hit, [&] { return !game.IsShown("Canvas/BadEmojie"); }), 2.0, Slack(game));
    game.Release();
}

TEST(DrunkNight, TheCrashAndBothEndings) {
    struct Path {
        const char* destination;
        const char* after;  // empty: the café, no crash
        int startEquals;    // "Equals" the ending's sequence sets first
        double at;          // from that sequence's start
        bool won;
    };
    // Option1 and Option3 both lead to the crash, and the choice after it decides between the win
    // at 7.5 s and the loss at 3.0 s. Option2 goes straight to the same losing sequence, with the
    // same value and time.
    const Path paths[] = {
        {"Destination/Option1", "AfterCrash/Option1", 4, 7.5, true},
        {"Destination/Option3", "AfterCrash/Option2", 5, 3.0, false},
        {"Destination/Option2", "", 5, 3.0, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.destination);
        const GameData save = outings::SaveAt(94);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheDrive(game);
        Drive(game);
        Choose(game, p.destination);
        if (*p.after) {
            ASSERT_TRUE(game.RunUntil([&] { return PlayerEquals(game) == 2; }, 6.0)) << "the crash begins";
            const double crash = game.GameTime();
            // The crash is timed from the animator's change, not from the tap on the destination;
            // the stretch between them is only held under 6 s.
            EXPECT_NEAR(SecondsUntil(game, crash, [&] { return game.IsShown("Canvas/AfterCrash"); }), 3.05,
                        Slack(game));
            EXPECT_TRUE(game.IsShown("Group2/CrashedCar"));
            Choose(game, p.after);
        }
        // The ending is timed the same way, from the frame its sequence sets the parameter, so the
        // time before it does not enter `at`.
        ASSERT_TRUE(game.RunUntil([&] { return PlayerEquals(game) == p.startEquals; }, 6.0));
        const double start = game.GameTime();
        EXPECT_NEAR(SecondsUntil(game, start, LevelEnded), p.at, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        // The result is compared with the save the run began from, which is why `save` is kept
        // outside the harness.
        ExpectResultSave(game, save, p.won);
    }
}

TEST(DrunkNight, TheSteeredDriveRunsHalfItsRoadInTenSeconds) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(118));
    ToTheDrive(game);
    // This form takes one tap to start and no held press; the car then runs by itself until the
    // destination group shows.
    const double started = Choose(game, "DriveCanvas/StartCar");
    EXPECT_NEAR(SecondsUntil(game, started, [&] { return game.IsShown("Group1"); }), 10.0, Slack(game));
    EXPECT_FALSE(game.IsShown("DrunkNight/MiniGamePlay"));
    EXPECT_TRUE(game.IsShown("DrunkNight/EnvOld"));
    Choose(game, "Destination/Option1");
    // From here the steps are those of the winning path at position 94. The limits are only upper
    // bounds: 8 s has to take in the crash, and 10 s the ending, which lasts 7.5 s there.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("AfterCrash/Option1"); }, 8.0));
    Choose(game, "AfterCrash/Option1");
    ASSERT_TRUE(game.RunUntil(LevelEnded, 10.0));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
}
