// What the prank levels' play tests share: the same level created again in the same run (the
// result page's replay), and the save the result page leaves after a prank's end.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "tests/support/PlayHarness.h"

namespace prankplay {

// The replay reloads the scene; `instance` is the level class's `Instance`. The new level may sit
// where the old one was, so the old one's going is what tells them apart.
template <typename Level>
void Replay(PlayHarness& game, const eng::Ref<Level>& instance) {
    const eng::Ref<Level> before = instance;  // tests false once that level is gone
    game.WaitUntilShown("ResultPage/Panel/Screen/ReplayBtn").Tap("ResultPage/Panel/Screen/ReplayBtn");
    EXPECT_TRUE(game.RunUntil([&] { return !before && instance && instance->Started(); }, 5.0))
        << "the replay did not create the level again\n"
        << game.LogText();
}

// After a prank's end: the result page's Next, and the save it leaves: the next position, and the
// meter the prank rule fills (savage after a win, with the salary paid; angel after a loss).
inline void ExpectSavedAfterResultPage(PlayHarness& game, int position, bool won) {
    const GameData before = *game.SavedData();
    ASSERT_TRUE(game.RunUntil([&] { return LevelCompletePage::Instance != nullptr; }, 5.0)) << game.LogText();
    const int salary = 250 + 50 * game.Manager().SalaryRange;
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton", 10.0).Tap("ResultPage/Panel/Screen/NextButton");
    game.Seconds(1.0);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentLevel, position + 1);
    if (won) {
        EXPECT_GT(saved->SavagePAFillValue, before.SavagePAFillValue);
        EXPECT_EQ(saved->AnglePAFillValue, before.AnglePAFillValue);
        EXPECT_EQ(saved->GameCoins, before.GameCoins + salary);
    } else {
        EXPECT_GT(saved->AnglePAFillValue, before.AnglePAFillValue);
        EXPECT_EQ(saved->SavagePAFillValue, before.SavagePAFillValue);
    }
}

}  // namespace prankplay
