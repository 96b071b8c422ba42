// What every level's play test repeats, once: starting the level asset, choosing an answer and
// timing what follows in game time, the level's end, and small comparisons. Use them inside the
// test file after `using namespace levelplay;`.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "tests/support/PlayHarness.h"

namespace eng {
class AnimatorController;
struct AnimatorState;
}  // namespace eng

namespace levelplay {

// The level asset's start steps run in the frame after the game scene's. No interstitial stands
// between a level end and its result here, so the end counts in the frame it is called.
void Begin(PlayHarness& game);

// A level asset the level order never loads (the trivia levels): the level the game made is
// destroyed, `path` is made in its place as the game's level, and its start steps run.
void LoadLevelAsset(PlayHarness& game, const std::string& path);

// The tap reaches its handler a frame on, and the last wait ends on a frame: three frames of
// slack, tight enough that a step 0.1 s off fails.
double Slack(const PlayHarness& game);

// Taps `path` once it shows and returns the game time of the tap.
double Choose(PlayHarness& game, const std::string& path);

// Game seconds from `since` until `done` holds; a time-out fails the test with the log.
double SecondsUntil(PlayHarness& game, double since, const std::function<bool()>& done, double timeout = 20.0);
// Game seconds from now until `path` shows.
double SecondsUntilShown(PlayHarness& game, const std::string& path, double timeout = 20.0);
// Unscaled seconds (frames times the frame time) from now until `done` holds: for fast-forward.
double FrameSecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout = 20.0);

// A level end was shown, won or lost.
bool LevelEnded();

// Once a level has ended: waits for the result page and checks the save it wrote (the next
// position, the angel meter after a win or the savage meter after a loss, +10 from `before`), then
// takes the page's next button and checks the day's salary was paid.
void ExpectResultSave(PlayHarness& game, const GameData& before, bool won);

// The state an "Equals" value sends the animator to from any state, or null.
const eng::AnimatorState* StateFor(const eng::AnimatorController& controller, int equals);

bool Near(const glm::vec3& a, const glm::vec3& b);

}  // namespace levelplay
