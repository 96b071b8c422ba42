// The find-the-dog level (28, position 45): the intro stops for the tap to start and a drag moves
// nothing before its end; then a hold walks the player's character to the dog's trigger "BOSS",
// which wins at once and stops the walker.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Input.h"

#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/FindDogController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Both holds in this test begin at this point. The second one walks to the dog without the pointer
// moving at all, so a still press is enough to keep the walker going.
constexpr glm::vec2 kFinger{540.0f, 800.0f};

// The position comes back by value, so the copies kept in `start` and `found` stay fixed while the
// walker moves on.
glm::vec3 Walker(const PlayHarness& game) { return game.Find("FindDog/PlayerParent")->Position(); }
}  // namespace

TEST(FindDog, NoDragMovesBeforeTheIntroEndsAndReachingTheDogWins) {
    const GameData save = PlayHarness::SaveWalkedAt(45);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    const glm::vec3 start = Walker(game);
    Choose(game, "FindDog/Canvas/TapToStart");
    // This hold is let go before the intro ends, so the walk further down can only come from the
    // later press.
    eng::Input::InjectPointerDown(kFinger);
    game.Seconds(1.5);
    eng::Input::InjectPointerUp(kFinger);
    game.Step();
    EXPECT_FALSE(FindDogController::Instance->JoystickActivated);
    EXPECT_TRUE(Near(Walker(game), start)) << "the intro still plays";

    // A fatal check, because the hint, the camera and the walk below mean nothing until the
    // joystick is on.
    ASSERT_TRUE(game.RunUntil([] { return FindDogController::Instance->JoystickActivated; }, 6.0));
    EXPECT_TRUE(game.IsShown("Canvas/TutorialImage"));
    EXPECT_TRUE(game.IsShown("PlayerParent/MyCamera"));
    eng::Input::InjectPointerDown(kFinger);
    // The finger stays down after these two frames, and the same hold carries the walker on to the
    // dog.
    EXPECT_FALSE(game.Step(2).IsShown("Canvas/TutorialImage")) << "the first press takes the hint";
    ASSERT_TRUE(game.RunUntil([] { return LevelEnded(); }, 8.0)) << "the walk reaches the dog";
    eng::Input::InjectPointerUp(kFinger);
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_FALSE(FindDogController::Instance->JoystickActivated);
    EXPECT_TRUE(game.IsShown("Park/Effect1"));
    EXPECT_FALSE(game.IsShown("Canvas/ArrowAnim"));

    // The reference position is read one frame after the release, and the half-second drag to the
    // right that follows would show up as a difference if the walker still listened.
    const glm::vec3 found = Walker(game.Step());
    eng::Input::InjectPointerDown(kFinger);
    game.Step();
    eng::Input::InjectPointerMove(kFinger + glm::vec2(200.0f, 0.0f));
    game.Seconds(0.5);
    eng::Input::InjectPointerUp(kFinger + glm::vec2(200.0f, 0.0f));
    game.Step();
    EXPECT_TRUE(Near(Walker(game), found)) << "the walker stopped";
    ExpectResultSave(game, save, true);
}
