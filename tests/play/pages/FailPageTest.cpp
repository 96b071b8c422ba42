// The plain fail page: a failure tick and the fail sound; continue skips the level with nothing
// paid or moved; retry plays it again.
#include <gtest/gtest.h>

#include "engine/platform/FakeHaptics.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "tests/play/pages/PagesFixture.h"

using namespace pages;

TEST(FailPage, ContinueSkipsTheLevelAndRetryReplaysIt) {
    for (bool skip : {true, false}) {
        GameData save = SaveAt();
        save.GameCoins = 700;
        save.AnglePAFillValue = 30;
        save.SavagePAFillValue = 20;
        save.StoryLevelPlayingIndex = 1;
        save.StoryFillBarStatus[0] = 5;
        save.PromotionFillValue = 25;
        PlayHarness game = PlayHarness::FromSave(save);
        game.Seconds(1.0);  // the level settles at its tap to start first
        UIManager::Instance->ShowLF();
        game.Step(1);
        ASSERT_TRUE(game.IsShown("Overlays/FailPage"));
        EXPECT_FALSE(game.Haptics().Played().empty());
        EXPECT_EQ(game.Haptics().Played().back(), eng::HapticKind::Failure);
        EXPECT_TRUE(SoundManager::Instance->LevelFail->IsPlaying());
        const int loads = Loads(game);
        game.Tap(skip ? "FailPage/Panel/ContinueButton" : "FailPage/Panel/RetryButton");
        EXPECT_EQ(Loads(game), loads + 1) << (skip ? "continue" : "retry");
        const GameData saved = *game.SavedData();
        EXPECT_EQ(saved.CurrentLevel, kIdlePosition + (skip ? 1 : 0));
        EXPECT_EQ(saved.TotalLevelsPlayed, kIdlePosition + (skip ? 1 : 0));
        EXPECT_EQ(saved.GameCoins, 700) << "no salary";
        EXPECT_EQ(saved.AnglePAFillValue, 30) << "no meter";
        EXPECT_EQ(saved.SavagePAFillValue, 20) << "no meter";
        EXPECT_EQ(saved.StoryFillBarStatus[0], 5) << "no chapter bar";
        EXPECT_EQ(saved.PromotionFillValue, 25.0f) << "no promotion";
    }
}
