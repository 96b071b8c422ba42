// Every built level under random input: from a save at its position (walk done), seeded taps,
// drags and holds at random places for a while of game time. Nothing may crash or trip the
// sanitizers, every frame must return, and the save must still read back afterwards.
// DESKDAY_RANDOM_SECONDS sets the game seconds per level (the test command keeps it short;
// scripts/random-run plays a minute each).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/Screen.h"
#include "tests/support/LevelRoute.h"
#include "tests/support/PlayHarness.h"

namespace {
double SecondsPerLevel() {
    const char* text = std::getenv("DESKDAY_RANDOM_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0 ? seconds : 2.0;
}

// Plays `seconds` of frames of random input on `game`, seeded by `seed` (counted in frames: a tap on
// the pause button stops game time).
void PlayAtRandom(PlayHarness& game, unsigned seed, double seconds) {
    std::mt19937 random(seed);
    const auto width = static_cast<float>(eng::Screen::Width());
    const auto height = static_cast<float>(eng::Screen::Height());
    std::uniform_real_distribution<float> x(0.0f, width), y(0.0f, height), move(-0.5f, 0.5f);
    std::uniform_real_distribution<double> pause(0.05, 0.6), hold(0.2, 2.0);
    std::uniform_int_distribution<int> kind(0, 2);
    for (double played = 0; played < seconds;) {
        game.PressAt({x(random), y(random)});
        double held = 0;
        switch (kind(random)) {
            case 0: break;  // a tap
            case 1: game.MoveHeld({move(random) * width, move(random) * height}, held = pause(random)); break;
            default: game.Seconds(held = hold(random)); break;
        }
        game.Release();
        const double rest = pause(random);
        game.Seconds(rest);
        played += held + rest + 2 * game.FrameTime();
    }
}
}  // namespace

TEST(RandomInput, EveryBuiltLevelSurvivesSeededTapsDragsAndHolds) {
    const double seconds = SecondsPerLevel();
    for (const RouteStep& step : LevelRoute()) {
        SCOPED_TRACE("position " + std::to_string(step.position) + " (" + step.script + ")");
        PlayHarness game(PlayHarness::Options{.save = PlayHarness::SaveWalkedAt(step.position)});
        PlayAtRandom(game, static_cast<unsigned>(step.position) + 1u, seconds);
        if (game.SaveFileExists()) {
            EXPECT_TRUE(game.SavedData()) << "the save no longer reads back";
        }
    }
}
