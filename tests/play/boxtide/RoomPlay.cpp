/*
 * Plays the room game through injected pointer input, so that tests go through the same picking
 * up, dragging and judging as a player. A test lifts the call into the room first; after that,
 * TapBox brings an item out and DropOn carries it to a cell, and PlaceAll repeats the two for the
 * whole room. What is in play is read from the ObjectManager's current level info, so the item
 * helpers need a room that has been built. Items are numbered in the order they came out of the
 * box.
 */
#include "tests/play/boxtide/RoomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/boxtide/GridManager.h"
#include "game/boxtide/ObjectManager.h"
#include "tests/support/LevelPlay.h"

namespace roomplay {

GameData RoomSave() {
    GameData save = PlayHarness::SaveAt(kPosition);
    // The loop goes over pointers so that fill changes the save's own arrays and not copies of
    // them.
    for (auto* owned : {&save.UnlockedCharacters, &save.UnlockedHairArray, &save.UnlockedOrnamentArray})
        std::fill(owned->begin(), owned->end(), 1);
    return save;
}

std::vector<std::string> RoomErrors(const PlayHarness& game) {
    std::vector<std::string> errors = game.LogLines(eng::LogLevel::Error);
    // The whole line is compared, so a different error that merely contains this text is still
    // reported.
    std::erase_if(errors, [](const std::string& line) { return line == "all are Unlocked No need of Flying Rv"; });
    return errors;
}

CurrentLevelInfo& Info() { return ObjectManager::instance->currentLevelInfo; }

glm::vec2 ScreenOf(const glm::vec3& world) {
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return {0, 0};
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

double LiftIntoRoom(PlayHarness& game) {
    const double at = levelplay::Choose(game, kCall);
    game.WaitUntilShown(kGameView, 10.0);
    game.Step();
    return at;
}

void TapBox(PlayHarness& game, double settle) {
    game.Tap("CartoonBox");
    game.Seconds(settle);
}

// at() throws for an item that is not out yet, where [] would read past the end.
eng::GameObject& Item(int k) { return *Info().spawnedObjects.at(k); }
GridManager& Grid(int k) { return *Info().gridManagersOfItems.at(k); }

void DropOn(PlayHarness& game, int k, const std::string& group, int cell, bool release) {
    const glm::vec2 from = ScreenOf(Item(k).Position());
    eng::GameObject* target = game.Find("Grids/" + group + "/Cell" + std::to_string(cell));
    // Checked before the pointer goes down, so a wrong group name leaves nothing held. The ASSERT
    // leaves DropOn alone; the calling test runs on.
    ASSERT_NE(target, nullptr) << group;
    // The held item rides 50 pixels above the pointer, so for a cell at screen height 800 the
    // pointer has to go to 750.
    const glm::vec2 to = ScreenOf(target->Position()) - glm::vec2(0.0f, 50.0f);
    eng::Input::InjectPointerDown(from);
    game.Step(2);
    // Six even moves with a frame after each make a real drag; at i = 6 the fraction is 1 and the
    // pointer is exactly on the target.
    for (int i = 1; i <= 6; ++i) {
        eng::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 6.0f));
        game.Step();
    }
    game.Step(6);
    if (release) Let(game);
}

void Let(PlayHarness& game) {
    eng::Input::InjectPointerUp(glm::vec2(eng::Input::MousePosition()));
    game.Step(2);
}

// An unknown name gives "?", for which DropOn finds no cell and fails with the group in its
// message.
std::string GroupOf(const std::string& itemName) {
    if (itemName == "teddy_bear") return "Bed";
    if (itemName == "book") return "Shelf";
    if (itemName == "lamp") return "Desk";
    if (itemName == "clock") return "Wall";
    if (itemName == "ball") return "Rug";
    if (itemName == "rocket") return "Toybox";
    return "?";
}

void PlaceAll(PlayHarness& game) {
    const int total = Info().totalCountWithoutSpecial;
    for (int k = 0; k < total; ++k) {
        TapBox(game);
        // The box gives nothing until the last item has touched the grid, so a missed drop shows
        // up here on the next round and stops the loop before Item(k) is used.
        ASSERT_EQ(static_cast<int>(Info().spawnedObjects.size()), k + 1) << "item " << k << " out\n" << game.LogText();
        DropOn(game, k, GroupOf(Grid(k).uniqueId));
    }
}

}  // namespace roomplay
