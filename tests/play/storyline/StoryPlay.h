// Shared steps of the story scenes' play tests: a save at a scene's position in its chapter (its
// walk done, the story map not due) holding a boss, the scene opened by its tap, and the save the
// result page leaves.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/play/interviews/InterviewPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

namespace storyplay {

inline GameData SaveAt(int position, int boss) {
    GameData save = interviewplay::SaveAt(position);
    save.ShowDirectStory = false;
    save.BossSelectedIndex = boss;
    return save;
}

// Starts the level and taps its tap-to-start button once the timeline's pause shows it; returns
// the game time of the tap.
inline double Open(PlayHarness& game, const std::string& level) {
    levelplay::Begin(game);
    return levelplay::Choose(game, level + "/Canvas/TapToStart");
}

// After the level's end: the result page's save (next position, meter, salary) and the boss it holds.
inline void ExpectSaved(PlayHarness& game, const GameData& before, bool won, int boss) {
    levelplay::ExpectResultSave(game, before, won);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->BossSelectedIndex, boss) << "the boss the storyline holds";
}

}  // namespace storyplay
