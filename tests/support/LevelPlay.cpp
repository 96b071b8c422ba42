#include "tests/support/LevelPlay.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"

namespace levelplay {

void Begin(PlayHarness& game) {
    game.Adverts().SetInterstitialWillShow(false);
    game.Step();
}

double Slack(const PlayHarness& game) { return 3 * game.FrameTime(); }

double Choose(PlayHarness& game, const std::string& path) {
    game.WaitUntilShown(path, 15.0);
    const double at = game.GameTime();
    game.Tap(path);
    return at;
}

double SecondsUntil(PlayHarness& game, double since, const std::function<bool()>& done, double timeout) {
    EXPECT_TRUE(game.RunUntil(done, timeout)) << "timed out\n" << game.LogText();
    return game.GameTime() - since;
}

double SecondsUntilShown(PlayHarness& game, const std::string& path, double timeout) {
    const double from = game.GameTime();
    EXPECT_TRUE(game.RunUntil([&] { return game.IsShown(path); }, timeout)) << path << "\n" << game.LogText();
    return game.GameTime() - from;
}

double FrameSecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout) {
    int frames = 0;
    while (!done() && frames * game.FrameTime() < timeout) {
        game.Step();
        ++frames;
    }
    EXPECT_TRUE(done()) << "timed out";
    return frames * game.FrameTime();
}

bool LevelEnded() { return GameManager::LevelCompletedBool || GameManager::LevelFailedBool; }

const eng::AnimatorState* StateFor(const eng::AnimatorController& controller, int equals) {
    for (const eng::AnimatorTransition& t : controller.transitions) {
        if (t.from == -1 && t.parameter == "Equals" && t.equals == equals) return &controller.states[t.to];
    }
    return nullptr;
}

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-3f; }

}  // namespace levelplay
