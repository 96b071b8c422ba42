// The rooms' walker family on its test room, beside a game manager holding the selected outfit:
// the copied walker shows the selected outfit's model and links its relays, the drag relay starts
// and ends the cleaning walk on the outfit and, down its chain, the vacuum, and a chain of links
// that comes back on itself ends the relay with one error line instead of running for ever.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/CharAnimController.h"
#include "game/levels/home_family_quiz/InputScript.h"
#include "game/levels/home_family_quiz/TopDownCharacterMover.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

namespace {
const std::string& StateOf(const PlayHarness& game, const char* path) {
    return game.Find(path)->GetComponent<eng::Animator>()->CurrentStateName();
}

PlayOptions NoGame() {
    PlayOptions o;
    o.loadGame = false;
    return o;
}

// A game manager that never woke, holding the selected outfit, and the test room.
void MakeRoom(int outfit) {
    auto* holder = eng::GameObject::Create("GameManagerStandIn");
    holder->SetActive(false);
    GameManager::Instance = holder->AddComponent<GameManager>();
    GameManager::Instance->CharacterSelected = outfit;
    eng::SceneLoader::Instantiate("Prefabs/Home/CleanHomeTestRoom");
}
}  // namespace

TEST(WalkerFamily, TheCopiedWalkerShowsTheSelectedOutfitAndTheDragRelayWalksAndStandsItsChain) {
    PlayHarness game(NoGame());
    MakeRoom(2);
    game.Step(30);
    EXPECT_FALSE(game.IsShown("Mover/Outfit1"));
    EXPECT_TRUE(game.IsShown("Mover/Outfit2"));
    EXPECT_FALSE(game.IsShown("Mover/Outfit3"));
    const TopDownCharacterMover& mover = *TopDownCharacterMover::Instance;
    ASSERT_EQ(mover.CharAnimControllerReff.size(), 2u);
    EXPECT_EQ(mover.CharAnimControllerReff[1].Get(), game.Find("Mover/Outfit2")->GetComponent<CharAnimController>());
    EXPECT_EQ(StateOf(game, "Mover/Vacuum"), "Idle");

    // The drag's events as the event system delivers them (no game scene, so no event system here).
    InputScript& drag = *game.Find("Controls/DragArea")->GetComponent<InputScript>();
    drag.OnBeginDrag(eng::PointerEvent{.position = {270.0f, 700.0f}});
    drag.OnDrag(eng::PointerEvent{.position = {270.0f, 780.0f}});
    game.Step(30);
    EXPECT_TRUE(drag.DoWalk);
    EXPECT_TRUE(levelplay::Near({drag.InputVector.x, drag.InputVector.y, 0.0f}, {0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(StateOf(game, "Mover/Outfit2"), "WalkClean");
    EXPECT_EQ(StateOf(game, "Mover/Vacuum"), "WalkClean");
    drag.OnEndDrag(eng::PointerEvent{});
    game.Step(30);
    EXPECT_FALSE(drag.DoWalk);
    EXPECT_EQ(StateOf(game, "Mover/Outfit2"), "Clean");
    EXPECT_EQ(StateOf(game, "Mover/Vacuum"), "Clean");
}

TEST(WalkerFamily, ALoopOfLinksEndsTheRelayWithOneErrorLine) {
    PlayHarness game(NoGame());
    MakeRoom(1);
    game.Step(2);
    CharAnimController& vacuum = *game.Find("Mover/Vacuum")->GetComponent<CharAnimController>();
    CharAnimController& outfit = *game.Find("Mover/Outfit1")->GetComponent<CharAnimController>();
    vacuum.vacuumPresent = true;
    vacuum.otherAnim = &outfit;  // the outfit already links to the vacuum
    outfit.Clean();
    game.Step(30);
    EXPECT_EQ(StateOf(game, "Mover/Outfit1"), "Clean");
    EXPECT_EQ(StateOf(game, "Mover/Vacuum"), "Clean");
    EXPECT_EQ(game.CountLogged("its otherAnim links loop"), 1);
}
