// What the laptop and outing levels' play tests share: a save at a position with the walk done,
// the boss's call answered, and a drag of a held pointer from one object to another's screen point.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "tests/support/PlayHarness.h"

namespace outings {

GameData SaveAt(int position);
// Starts the level from that save and answers the boss's call once it rings.
void AnswerTheCall(PlayHarness& game, const std::string& callPath);
// Presses `from`, moves the held pointer to `to`'s screen point over `seconds`, holds `hold`
// seconds there and releases.
void DragHeld(PlayHarness& game, const std::string& from, const std::string& to, double seconds, double hold);
// The object's screen point through the main camera.
glm::vec2 ScreenPoint(PlayHarness& game, const std::string& path);
// Taps each letter's key of the keyboard at `keys` ("Canvas/Keyboard/Keys").
void Type(PlayHarness& game, const std::string& keys, const std::string& letters);

}  // namespace outings
