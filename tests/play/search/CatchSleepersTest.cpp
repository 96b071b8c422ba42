// The walk-and-catch level (87, position 111) played with real presses and drags: the walk-in and
// the tap, a catch when the sensor meets a sleeper (its close-up 3.5 s with the steering off, a drag
// in progress ended), an awake one that blocks without counting, a tick per catch, and the win at
// the end of the close-up of the fourth catch.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/levels/office/FindSleepingEmployees.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr glm::vec2 kFinger{540.0f, 700.0f};

FindSleepingEmployees& Level() { return *FindSleepingEmployees::Instance; }

// Holds the finger down, turning by `turnPixels` of drag first, until the next catch.
double WalkIntoTheNext(PlayHarness& game, float turnPixels) {
    const int before = Level().CatchCount;
    eng::Input::InjectPointerDown(kFinger);
    game.Step();
    eng::Input::InjectPointerMove(kFinger + glm::vec2(turnPixels, 0.0f));
    game.Step();
    EXPECT_TRUE(game.RunUntil([&] { return Level().CatchCount > before; }, 3.0)) << "no catch";
    return game.GameTime();
}

void Lift(PlayHarness& game) {
    eng::Input::InjectPointerUp(kFinger);
    game.Step();
}
}  // namespace

TEST(CatchSleepers, FourCatchesAroundTheRoomWinAtTheEndOfTheLastCloseUp) {
    const GameData save = PlayHarness::SaveAt(111);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    EXPECT_NEAR(SecondsUntilShown(game, "CatchSleepers/Canvas/TapToStart"), 1.5, Slack(game));
    EXPECT_FALSE(game.Manager().BossParentReff->ActiveSelf());
    Choose(game, "CatchSleepers/Canvas/TapToStart");
    EXPECT_TRUE(Level().JoystickActivated);
    EXPECT_TRUE(game.IsShown("CatchSleepers/PlayerParent/MyCamera"));

    // Ahead: caught mid-drag; the drag ends there and the close-up shows the excuse.
    const double first = WalkIntoTheNext(game, 0.0f);
    EXPECT_FALSE(Level()._isRotating) << "the catch ends the drag";
    EXPECT_FALSE(Level().JoystickActivated);
    EXPECT_TRUE(game.IsShown("Canvas/ResultsParent/Tick1"));
    EXPECT_FALSE(game.IsShown("Office/Sleeper1/Zzz"));
    game.WaitUntilShown("CatchSleepers/Canvas/Sleeper1Says", 1.0);
    EXPECT_NEAR(game.GameTime() - first, 0.5, Slack(game));
    EXPECT_NEAR(SecondsUntil(game, first, [] { return FindSleepingEmployees::Instance->JoystickActivated; }), 3.5,
                Slack(game));
    // Still holding, facing the one now awake: it blocks and does not count again.
    game.Seconds(0.5);
    EXPECT_EQ(Level().CatchCount, 1);
    EXPECT_FALSE(Level()._isRotating) << "she stands until the finger is pressed again";
    Lift(game);

    // Right, behind, then the pair on the left: a quarter turn each.
    const char* const ticks[] = {"Tick2", "Tick3", "Tick4"};
    double last = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ticks[i]);
        last = WalkIntoTheNext(game, 300.0f);
        Lift(game);
        EXPECT_TRUE(game.IsShown(std::string("Canvas/ResultsParent/") + ticks[i]));
        if (i < 2) {
            EXPECT_FALSE(LevelEnded());
            game.Seconds(3.6);
        }
    }
    EXPECT_FALSE(game.IsShown("Office/Pair/Zzz"));
    EXPECT_NEAR(SecondsUntil(game, last, LevelEnded), 3.5, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_TRUE(game.IsShown("CatchSleepers/Office/Effect1"));
    ExpectResultSave(game, save, true);
}
