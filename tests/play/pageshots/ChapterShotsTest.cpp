// Offscreen pictures of the story pages at 540x960, for a person to look at: the story map as
// chapter 1 unlocks (the lock opening with its rays, the hand pointing to Play), the map of a
// player well into the story with a milestone to collect, the promotion cut-scene's reveal, and
// the HUD's story button with its chapter bar and badges before a level starts.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/play/pageshots/ShotsFixture.h"

using pageshots::ExpectShot;
using pageshots::LoadAtPhoneSize;
using pageshots::Unloaded;

TEST(ChapterShots, StoryMapUnlockingChapterOne) {
    GameData save = PlayHarness::SaveAt(6);
    save.TotalLevelsPlayed = 6;
    save.GameCoins = 1750;
    save.ShowDirectStory = true;
    save.StoryLockAnimIndex = 1;
    save.StoryLockUnlockStatus[0] = 1;
    PlayHarness game(Unloaded(save));
    LoadAtPhoneSize(game);
    game.Seconds(1.35);  // the lock half open, its rays out
    ASSERT_TRUE(game.IsShown("StoryMapPage/Viewport/Content/Chapter_1/Locked/Rays"));
    ExpectShot("story_map_unlock.png");
}

TEST(ChapterShots, StoryMapWellIntoTheStory) {
    GameData save = PlayHarness::SaveAt(80);
    save.TotalLevelsPlayed = 80;
    save.GameCoins = 5400;
    save.StoryLevelPlayingIndex = 3;
    save.StoryLockUnlockStatus = {2, 2, 1, 0, 0, 0};
    save.StoryUnlockAnim = {1, 1, 1, 0, 0, 0};
    save.StoryFillBarStatus = {28, 31, 14, 0, 0, 0};
    save.StoryFillRewardStatus_1 = {2, 2, 2, 2};
    save.StoryFillRewardStatus_2 = {2, 2, 2, 1};
    save.StoryFillRewardStatus_3 = {2, 1, 0, 0};
    PlayHarness game(Unloaded(save));
    LoadAtPhoneSize(game);
    game.Manager().showBossStoryBoard();
    game.Step(2);
    ExpectShot("story_map.png");
}

TEST(ChapterShots, PromotionReveal) {
    GameData save = PlayHarness::SaveAt(13);
    save.TotalLevelsPlayed = 13;
    save.PromotionFillValue = 100;
    save.PlayerPromotionIndex = 2;
    PlayHarness game(Unloaded(save));
    LoadAtPhoneSize(game);
    game.Seconds(5.1);
    ASSERT_TRUE(game.IsShown("PromotionAnimation/TapToStart"));
    ExpectShot("promotion_reveal.png");
}

TEST(ChapterShots, StoryButtonWithItsBarAndBadges) {
    GameData save = PlayHarness::SaveAt(13);
    save.TotalLevelsPlayed = 13;
    save.GameCoins = 600;
    save.StoryLockUnlockStatus[0] = 1;
    save.StoryUnlockAnim[0] = 1;
    save.StoryFillBarStatus[0] = 7;
    PlayHarness game(Unloaded(save));
    LoadAtPhoneSize(game);
    game.WaitUntilShown("RainPrank/Canvas/TapToStart");
    ASSERT_TRUE(game.IsShown("UpgradeButtons/StoryAlert"));
    ExpectShot("hud_story_button.png");
}
