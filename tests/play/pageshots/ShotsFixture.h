// What the page pictures share: the game scene loaded at the pictures' phone size, and one
// picture taken and checked to be drawn (skipped where no offscreen GL context can be made).
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "tests/support/PlayHarness.h"
#include "tests/support/Screenshots.h"

namespace pageshots {

// A harness that loads the game scene when the test says, from `save`.
inline PlayHarness::Options Unloaded(const GameData& save) {
    PlayHarness::Options options;
    options.save = save;
    options.loadGame = false;
    return options;
}

inline void LoadAtPhoneSize(PlayHarness& game) {
    eng::Screen::SetSize(540, 960);
    game.LoadGame();
}

inline void ExpectShot(const char* name) {
    eng::Image image;
    if (!screenshots::Shoot(name, image)) GTEST_SKIP() << "no offscreen GL context";
    EXPECT_GT(screenshots::Colours(image), 20u) << name;
}

}  // namespace pageshots
