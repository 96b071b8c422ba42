// The trivia reward page, opened as the trivia level opens it (the gift box of a full bar): its
// bookkeeping, the salary texts, the plain and the video payment, the count-up and the reload.
#include <gtest/gtest.h>

#include "engine/platform/FakeAdverts.h"
#include "game/core/IngameDetails.h"
#include "tests/play/pages/PagesFixture.h"

using namespace pages;

namespace {
constexpr const char* kPage = "Overlays/TriviaRewardPage";
constexpr const char* kCollect = "TriviaRewardPage/Panel/CollectButton";
constexpr const char* kVideo = "TriviaRewardPage/Panel/VideoButton";

// A trivia asset is loaded directly, so `CurrentLevel` is the trivia's own position when its gift
// box is tapped; the scene itself starts from a position with no level.
void OpenThroughTheGiftBox(PlayHarness& game, int triviaPosition) {
    game.Manager().CurrentLevel = triviaPosition;
    game.Manager().GiftBoxBtnClick();
    CloseAdvert(game);
    ASSERT_TRUE(game.IsShown(kPage));
}
}  // namespace

TEST(TriviaReward, CountsTheTriviaAsAPlayedLevel) {
    struct Case {
        int position;
        bool chapterOneOpen;
        bool promotion;  // only past position 6
    };
    // Position 6 already earns promotion because finishing it moves the player on to 7, while 4
    // only leads to 5.
    const Case cases[] = {{4, false, false}, {16, true, true}, {6, true, true}};
    for (const Case& c : cases) {
        GameData save = SaveAt();
        save.TotalLevelsPlayed = 20;
        save.TriviaLevelBarCount = 1;
        save.TriviaLevelsCompleted = 2;
        // With one bar done the next takes four levels, so this bar is full.
        save.BarPercentage = 4;
        save.StoryLevelPlayingIndex = 1;
        save.StoryLockUnlockStatus[0] = c.chapterOneOpen ? 1 : 0;
        save.StoryFillBarStatus[0] = 7;
        save.PlayerPromotionIndex = 3;
        save.PromotionFillValue = 40;
        PlayHarness game = PlayHarness::FromSave(save);
        // No reward button is tapped in this test: all the counts below are saved by the time the
        // page is open.
        OpenThroughTheGiftBox(game, c.position);
        const GameData saved = *game.SavedData();
        const std::string at = "position " + std::to_string(c.position);
        EXPECT_EQ(saved.CurrentLevel, c.position + 1) << at;
        EXPECT_EQ(saved.TotalLevelsPlayed, 21) << at;
        EXPECT_EQ(saved.TriviaLevelBarCount, 2) << at;
        EXPECT_EQ(saved.TriviaLevelsCompleted, 3) << at;
        EXPECT_EQ(saved.BarPercentage, 0.0f) << at;
        EXPECT_FALSE(saved.MidPathCompleted) << at;
        // Chapter 1 is index 1 in StoryLevelPlayingIndex but slot 0 in the arrays. Its bar goes
        // from 7 to 8 only when the chapter is unlocked.
        EXPECT_EQ(saved.StoryFillBarStatus[0], c.chapterOneOpen ? 8 : 7) << at;
        // At this title one level is worth 100/9, about 11.11, so 40 becomes about 51.11.
        EXPECT_NEAR(saved.PromotionFillValue, c.promotion ? 40 + 100.0f / 9 : 40, 1e-4) << at;
        // The two reports use different numbers: for position 16 the analytics call carries 17,
        // the next position, and the mission event 16, the one just finished.
        EXPECT_TRUE(game.Called("MyAnalyticsManager.Analytics_LevelComplete(" + std::to_string(c.position + 1))) << at;
        EXPECT_TRUE(game.Called("MissionComplete({Level=" + std::to_string(c.position) + ",")) << at;
        EXPECT_TRUE(
            game.Logged("Next Level is ---------------------------------------: " + std::to_string(c.position + 1)))
            << at;
    }
}

TEST(TriviaReward, TheGiftBoxRedrawsTheHudsTriviaBar) {
    GameData save = SaveAt();
    save.BarPercentage = 3;
    PlayHarness game = PlayHarness::FromSave(save);
    // With no bar done, three counted levels fill it.
    EXPECT_FLOAT_EQ(FillOf(game, "Hud/TriviaBar/Bar/Fill"), 1.0f);
    OpenThroughTheGiftBox(game, 16);
    EXPECT_FLOAT_EQ(FillOf(game, "Hud/TriviaBar/Bar/Fill"), 0.0f) << "the emptied bar shows at once";
}

TEST(TriviaReward, PaysThePlainRewardOrTheVideoRewardOnceThenReloads) {
    struct Case {
        int salaryRange;
        bool video;
        const char *oldSalary, *newSalary, *plain;
        int paid;
    };
    // The cases fit a raise of 50 for each step of the salary range: the old salary is 200 + 50 *
    // range, the new one 50 more, and the plain reward 100 + 50 * range. Range 3 gives 350, 400
    // and 250. The video adds 400 to the plain reward, so 250 becomes 650.
    const Case cases[] = {
        {0, false, "$ 200/day", "$ 250/day", "$ 100", 100},
        {0, true, "$ 200/day", "$ 250/day", "$ 100", 500},
        {3, false, "$ 350/day", "$ 400/day", "$ 250", 250},
        {3, true, "$ 350/day", "$ 400/day", "$ 250", 650},
    };
    for (const Case& c : cases) {
        GameData save = SaveAt();
        save.SalaryRange = c.salaryRange;
        save.GameCoins = 1000;
        PlayHarness game = PlayHarness::FromSave(save);
        OpenThroughTheGiftBox(game, 16);
        const std::string name = std::to_string(c.salaryRange) + (c.video ? " video" : " plain");
        EXPECT_EQ(TextOf(game, "TriviaRewardPage/Panel/OldSalary"), c.oldSalary) << name;
        EXPECT_EQ(TextOf(game, "TriviaRewardPage/Panel/NewSalary"), c.newSalary) << name;
        EXPECT_EQ(TextOf(game, "TriviaRewardPage/Panel/CoinsEarned"), c.plain) << name;
        EXPECT_EQ(TextOf(game, "TriviaRewardPage/Panel/Cash/Text"), "$ 1000") << name;
        EXPECT_TRUE(Interactable(game, kCollect) && Interactable(game, kVideo)) << name;

        const int loads = Loads(game);
        game.Tap(c.video ? kVideo : kCollect);
        if (c.video) {
            EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(trivia_completed)")) << name;
            // The fake advert stays open until the test ends it, so the video reward can only come
            // after this line.
            game.Adverts().FinishLast(eng::AdOutcome::Watched);
            game.Step(1);
        }
        // The 3.5 s to the reload are measured from here, which for the video is after the advert
        // has ended.
        const double chosen = game.GameTime();
        // The full sum is in the save at once; only the number on the page is counted up later.
        EXPECT_EQ(game.SavedData()->GameCoins, 1000 + c.paid) << name;
        EXPECT_FALSE(Interactable(game, kCollect) || Interactable(game, kVideo)) << name << ": one payment";
        game.Seconds(0.15);
        // The effect holds two children at rest, so a third means that at least one coin is
        // flying.
        EXPECT_GE(game.Find("TriviaRewardPage/CoinEffect")->ChildCount(), 3) << name << ": the coins fly at once";
        // 0.15 + 1.3 = 1.45 s since the choice, just before the count-up begins.
        game.Seconds(1.3);
        EXPECT_EQ(TextOf(game, "TriviaRewardPage/Panel/Cash/Text"), "$ 1000") << name << ": the count-up waits 1.5 s";
        // Now about 2.45 s have passed, which is between the start of the count-up at 1.5 s and
        // the reload at 3.5 s.
        game.Seconds(1.0);
        const std::string mid = TextOf(game, "TriviaRewardPage/Panel/Cash/Text");
        EXPECT_EQ(mid.substr(0, 1), "$") << mid;
        // The resting text has a space after the dollar sign and the counting text has none, so
        // this shows that the count-up is running without fixing its value.
        EXPECT_NE(mid.substr(0, 2), "$ ") << mid;
        EXPECT_TRUE(game.RunUntil([&] { return Loads(game) != loads; }, 2.0)) << name;
        EXPECT_NEAR(game.GameTime() - chosen, 3.5, game.FrameTime()) << name << ": the reload ends the count-up";
        // The manager is read again after the reload, so a second payment made when the count-up
        // ends would show here.
        EXPECT_EQ(game.Manager().GameCoins, 1000 + c.paid) << name << ": paid once";
    }
}

TEST(TriviaReward, AVideoNotWatchedPaysNothingAndLeavesBothButtons) {
    for (bool ready : {true, false}) {
        GameData save = SaveAt();
        save.GameCoins = 1000;
        PlayHarness game = PlayHarness::FromSave(save);
        OpenThroughTheGiftBox(game, 16);
        // Readiness is set only after the gift box's own advert is over, so it concerns just the
        // video button.
        game.Adverts().SetRewardedReady(ready);
        const int loads = Loads(game);
        game.Tap(kVideo);
        // When no video is ready there is no advert to finish, so this step is left out.
        if (ready) {
            game.Adverts().FinishLast(eng::AdOutcome::Closed);
            game.Step(1);
        }
        // Four seconds outlast the 3.5 s that a payment takes to reload, so a payment made by
        // mistake would show in the loads below.
        game.Seconds(4.0);
        EXPECT_EQ(game.Manager().GameCoins, 1000) << "ready " << ready;
        EXPECT_EQ(Loads(game), loads) << "ready " << ready;
        EXPECT_TRUE(Interactable(game, kCollect) && Interactable(game, kVideo)) << "ready " << ready;
        EXPECT_EQ(game.Find("TriviaRewardPage/CoinEffect")->ChildCount(), 2) << "template and start points only";
    }
}
