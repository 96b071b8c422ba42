// Shared steps of the interview and staff levels' play tests: a save at a level's position with its
// walk already done, a watch that fails when the HUD page shows, and the save after the result page.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "game/core/UIManager.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

namespace interviewplay {

// A save at `position` in its chapter (the level map's: 34, 65 and 97 open chapters 2 to 4), its
// walk done, so the level opens at once.
inline GameData SaveAt(int position) {
    GameData save = PlayHarness::SaveWalkedAt(position);
    save.TotalLevelsPlayed = position;
    save.StoryLevelPlayingIndex = position >= 97 ? 4 : position >= 65 ? 3 : position >= 34 ? 2 : 1;
    return save;
}

inline bool HudShown() {
    return UIManager::Instance && !UIManager::Instance->AllPages.empty() && UIManager::Instance->AllPages[0] &&
           UIManager::Instance->AllPages[0]->ActiveInHierarchy();
}

// Game seconds from `since` until `done`; with `noHud` a HUD page shown on any frame fails.
inline double Until(PlayHarness& game, double since, const std::function<bool()>& done, bool noHud = false,
                    double timeout = 20.0) {
    bool hud = false;
    const bool ok = game.RunUntil(
        [&] {
            hud = hud || (noHud && HudShown());
            return done();
        },
        timeout);
    EXPECT_TRUE(ok) << "timed out\n" << game.LogText();
    EXPECT_FALSE(hud) << "the HUD page showed";
    return game.GameTime() - since;
}

inline std::string StateOf(const eng::Animator* animator) {
    return animator ? animator->CurrentStateName() : std::string("<no animator>");
}

// After a won level: the result page, its Next button, and the save it leaves: the next position,
// the salary paid and the angel meter filled.
inline void ExpectSavedAfterResultPage(PlayHarness& game, int position) {
    const GameData before = *game.SavedData();
    ASSERT_TRUE(game.RunUntil([&] { return LevelCompletePage::Instance != nullptr; }, 5.0)) << game.LogText();
    const int salary = 250 + 50 * game.Manager().SalaryRange;
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton", 10.0).Tap("ResultPage/Panel/Screen/NextButton");
    game.Seconds(1.0);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentLevel, position + 1);
    EXPECT_EQ(saved->GameCoins, before.GameCoins + salary);
    EXPECT_EQ(saved->AnglePAFillValue, before.AnglePAFillValue + 10);
}

}  // namespace interviewplay
