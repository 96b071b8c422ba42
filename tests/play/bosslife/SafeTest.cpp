// The safe, played through the game from a save at its position (67): the sneak, the dial turned
// by real drags to the code 2 - 8 - 8 (a wrong number and a release between numbers on the way), the
// door, and the money taken bundle by bundle.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/levels/bosslife/StealMoneyController.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr const char* kDial = "Safe/LockDoor/Dial";

// The dial's z angle, -180 to 180.
float DialAngle(const PlayHarness& game) {
    const float z = std::fmod(game.Find(kDial)->Euler().z, 360.0f);
    return z > 180.0f ? z - 360.0f : (z < -180.0f ? z + 360.0f : z);
}

// A drag anywhere on the screen; the release is the frame after the last move.
void TurnDial(PlayHarness& game, float pixels) { game.Press(kDial).MoveHeld({pixels, 0.0f}, 1.0).Release().Step(2); }
}  // namespace

TEST(Safe, TheDialOpensAfterTheSneakAndTheCodeWithARepeatedNumberOpensTheSafe) {
    const GameData save = bosslife::SaveAt(67);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    EXPECT_NEAR(SecondsUntilShown(game, "StealMoney/Canvas/TapToStart"), 0.5, Slack(game));
    EXPECT_FALSE(game.IsShown("BossCabin/BooksShelf")) << "the cabin's loose items are cleared";
    const double tapped = Choose(game, "StealMoney/Canvas/TapToStart");
    // 14.25 s of waits after the sneak's first step, a wait of one frame.
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Canvas/SwipeToRotate"); }),
                14.25 + game.FrameTime(), Slack(game));
    EXPECT_TRUE(game.IsShown("Safe/Combination"));
    const StealMoneyController& level = *StealMoneyController::Instance;

    // Held: -0.4 degrees a pixel of horizontal movement; the hint goes at the press.
    game.Press(kDial).MoveHeld({50.0f, 0.0f}, 0.5);
    EXPECT_NEAR(DialAngle(game), -20.0f, 0.5f);
    EXPECT_FALSE(game.IsShown("Canvas/SwipeToRotate"));
    // Let go between two numbers: the last one entered (0) counts and the dial snaps to it.
    game.Release().Step(2);
    EXPECT_NEAR(DialAngle(game), 0.0f, 0.01f);
    EXPECT_EQ(level.TriggerecIndex, 0);
    EXPECT_EQ(level.CorrectPins, 0);

    struct Turn {
        float pixels;
        int number, pins;
    };
    const Turn turns[] = {
        {-180.0f, 2, 1},  // the first number
        {-270.0f, 5, 1},  // a wrong one keeps the progress
        {-270.0f, 8, 2},
        {0.0f, 8, 3},  // the repeated number: let go on it again
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.number);
        TurnDial(game, t.pixels);
        EXPECT_EQ(level.TriggerecIndex, t.number);
        EXPECT_NEAR(std::fmod(DialAngle(game) + 360.0f, 360.0f), 36.0f * t.number, 0.01f) << "snapped to the number";
        EXPECT_EQ(level.CorrectPins, t.pins);
        for (int m = 0; m < 3; ++m) EXPECT_EQ(game.IsShown("Safe/LockDoor/Mark_" + std::to_string(m)), m < t.pins);
    }
    EXPECT_TRUE(game.IsShown("Safe/MoneyPack"));
    EXPECT_TRUE(game.IsShown("Canvas/TapOnMoney"));
    EXPECT_FALSE(game.IsShown("DialInput")) << "the dial takes no more input";
    game.Seconds(0.6);
    EXPECT_NEAR(std::fmod(game.Find("Safe/LockDoor")->Euler().y + 360.0f, 360.0f), 270.0f, 0.5f)
        << "the door swings open to -90";

    const int bundles = game.Find("Safe/MoneyPack/Pile")->ChildCount();
    ASSERT_GT(bundles, 1);
    double lastTap = 0;
    for (int b = 1; b <= bundles; ++b) {
        lastTap = Choose(game, "Safe/MoneyPack/Pile");
        game.Step();
        EXPECT_FALSE(game.IsShown("Canvas/TapOnMoney"));
        EXPECT_EQ(game.Find("Safe/MoneyPack/Pile")->ChildCount(), bundles - b);
        EXPECT_EQ(game.IsShown("Safe/Effect"), b == bundles) << "the ending starts with the last bundle only";
    }
    game.Tap("Safe/MoneyPack/Pile");  // an empty pile only clicks
    EXPECT_NEAR(SecondsUntil(game, lastTap, LevelEnded), 3.0, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_TRUE(game.Manager().PlayerHoldings->MoneyPack->ActiveInHierarchy());
    ExpectResultSave(game, save, true);
}
