// The find-the-boss level (59, position 20) and its find-the-laptop form (119, position 49) played
// from saves at their positions with real drags: the walk while the finger is down, the stop 0.8
// before a wall, the trigger "BOSS" that never blocks, the heat that drops every 20th frame from
// the first press and never fails, and the win 6 s (3 s) after reaching him.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/levels/office/FindBossController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr glm::vec2 kFinger{540.0f, 700.0f};

FindBossController& Level() { return *FindBossController::Instance; }

eng::GameObject& Walker(PlayHarness& game) { return *game.Find("PlayerParent"); }

// From the call to the steering, tutorial shown.
void ToTheWalk(PlayHarness& game, const std::string& root) {
    Begin(game);
    Choose(game, root + "/Canvas/BossCalling/CallButton");
    game.WaitUntilShown(root + "/Canvas/TutorialImage", 20.0);
}

// The route round the desk: 30 degrees left, walk, back to straight ahead, walk until he is met.
void WalkToTheBoss(PlayHarness& game) {
    eng::Input::InjectPointerDown(kFinger);
    game.Step();
    eng::Input::InjectPointerMove(kFinger + glm::vec2(-100.0f, 0.0f));
    game.Step();
    game.Seconds(1.5);
    eng::Input::InjectPointerMove(kFinger);
    game.Step();
    ASSERT_TRUE(game.RunUntil([] { return !FindBossController::Instance->JoystickActivated; }, 6.0)) << "never met him";
    eng::Input::InjectPointerUp(kFinger);
    game.Step();
}
}  // namespace

TEST(FindBoss, ZodaWalksWhileHeldStopsBeforeTheDeskAndTheHeatRunsFromTheFirstPress) {
    PlayHarness game = PlayHarness::FromSave(choreplay::Walked(20));
    ToTheWalk(game, "FindBoss");
    EXPECT_EQ(game.CountLogged("PushingData"), 2) << "the level start is reported at the lift and again";
    game.Seconds(1.0);
    EXPECT_EQ(Level().CooffeeHeatPercent, 100) << "no drop before the first press";
    const glm::vec3 from = Walker(game).Position();
    eng::Input::InjectPointerDown(kFinger);
    game.Step();
    const int pressedAt = Level().count;
    EXPECT_TRUE(Level().GameRunning);
    EXPECT_FALSE(game.IsShown("FindBoss/Canvas/TutorialImage"));
    game.Seconds(0.5);
    EXPECT_NEAR(Walker(game).Position().z - from.z, 0.8, 0.06) << "1.6 a second while held";
    EXPECT_EQ(Level().CooffeeHeatPercent, 100 - (Level().count / 20 - pressedAt / 20));
    game.Seconds(2.0);
    EXPECT_NEAR(Walker(game).Position().z, 2.95 - 0.8 - 0.3, 0.05) << "the sensor stops 0.8 before the desk";
    eng::Input::InjectPointerUp(kFinger);
    game.Step();
    const glm::vec3 stopped = Walker(game).Position();
    game.Seconds(0.5);
    EXPECT_EQ(Walker(game).Position(), stopped) << "lifted: she stands";

    game.Seconds(40.0);
    EXPECT_EQ(Level().CooffeeHeatPercent, 0);
    EXPECT_EQ(game.Find("FindBoss/Canvas/FillingBarParent/Percent")->GetComponent<eng::Text>()->Value, "0%");
    EXPECT_FALSE(LevelEnded()) << "cold coffee never fails";
}

TEST(FindBoss, ReachingHimWinsSixSecondsOnWithTheMugAndThreeInTheLaptopForm) {
    struct Row {
        int position;
        const char* root;
        double end;
        bool mug;
    };
    const Row rows[] = {{20, "FindBoss", 6.0, true}, {49, "FindLaptop", 3.0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.root);
        const GameData save = choreplay::Walked(r.position);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheWalk(game, r.root);
        EXPECT_EQ(game.Manager().PlayerHoldings->CoofeeMug->ActiveSelf(), r.mug);
        WalkToTheBoss(game);
        const double met = game.GameTime();
        EXPECT_FALSE(game.IsShown(std::string(r.root) + "/Canvas/ArrowAnim"));
        EXPECT_NEAR(SecondsUntil(game, met, LevelEnded), r.end, 0.1);
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        const eng::GameObject& mug = *game.Manager().BossHoldings->CoofeeMug;
        EXPECT_TRUE(mug.ActiveSelf()) << "the boss holds the mug";
        ASSERT_GT(mug.ChildCount(), 0) << "the mug's coffee is a part of its own";
        EXPECT_FALSE(mug.Child(0)->ActiveSelf()) << "he has drunk it";
        EXPECT_EQ(game.CountLogged("has no child"), 0);
        ExpectResultSave(game, save, true);
    }
}
