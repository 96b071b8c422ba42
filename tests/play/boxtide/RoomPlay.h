// The room game's shared play steps: the host level started and its call lifted into the room, taps
// on the box, items dragged by a held pointer onto a cell group (the item is held 50 pixels above
// the pointer), and the runner's record.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/boxtide/CurrentLevelInfo.h"
#include "tests/support/PlayHarness.h"

class GridManager;

namespace roomplay {

constexpr int kPosition = 55;
constexpr const char* kCall = "Boxtide/Canvas/CallButton/Answer";
constexpr const char* kGameView = "RoomGame/CameraRig/GameView";

// A save at the host's position owning every item the flying bubble offers, so the bubble that a
// level start may send across the screen never takes a tap meant for the room.
GameData RoomSave();
// The error lines logged, less the level start's own line for a bubble with nothing left to offer.
std::vector<std::string> RoomErrors(const PlayHarness& game);
CurrentLevelInfo& Info();
// The screen point of a world point through the main camera.
glm::vec2 ScreenOf(const glm::vec3& world);
// Lifts the boss's call and plays until the room's view shows; returns the game time of the lift.
double LiftIntoRoom(PlayHarness& game);
// Taps the cartoon box and lets its opening and the item's rise play.
void TapBox(PlayHarness& game, double settle = 1.0);
// The item brought out `k`-th (0-based).
eng::GameObject& Item(int k);
GridManager& Grid(int k);
// Presses item `k`, drags so that it is held over cell `cell` of group `group` ("Bed", "Rug", ...),
// waits a few physics steps there, and releases unless `release` is false.
void DropOn(PlayHarness& game, int k, const std::string& group, int cell = 0, bool release = true);
// Releases a held pointer where it is.
void Let(PlayHarness& game);
// Brings every item of the room out and puts each on its place, in spawn order; `skipLast` leaves
// the last one held nowhere (not brought out onto its place).
void PlaceAll(PlayHarness& game);
// The group each of the kids' room's items belongs on, by item name.
std::string GroupOf(const std::string& itemName);

}  // namespace roomplay
