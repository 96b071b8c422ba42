// The rewards on the story map and the walk's coin burst: a milestone and a final reward pay once
// however often they are tapped, count the map's cash up on time and close what they should; the
// coins fly from the reward, and the walk's burst flies one coin a point at full speed.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/progression/CoinEffectScript_Story.h"
#include "game/progression/CoinEffectScript_StoryFinal.h"
#include "game/progression/CoinEffect_Midpath.h"
#include "tests/play/chapters/ChaptersFixture.h"

using namespace chapters;

namespace {
int CoinsUnder(PlayHarness& game, const std::string& layer, const std::string& coin) {
    eng::GameObject* parent = game.Find(layer);
    int coins = 0;
    if (!parent) return 0;
    for (const auto& child : parent->Children()) coins += child->Name() == coin && child->ActiveSelf();
    return coins;
}

int MapCoins(PlayHarness& game) { return CoinsUnder(game, std::string(kMap) + "/Coins", "Coin"); }

int CashShown() { return std::stoi(TextOf(Map().GameCoinsText)); }

// A save in chapter `chapter` with 1000 in cash and the chapter's rewards as given.
GameData WithRewards(int chapter, GameData::IntArray GameData::*rewards, GameData::IntArray statuses) {
    GameData save = SaveIn(chapter, chapter == 3 ? 72 : 40);
    save.GameCoins = 1000;
    save.*rewards = std::move(statuses);
    return save;
}
}  // namespace

TEST(StoryRewards, AMilestonePaysOnceCountsUpAndIsClaimed) {
    PlayHarness game = Game(WithRewards(3, &GameData::StoryFillRewardStatus_3, {2, 1, 1, 0}));
    OpenMap(game);
    GameManager& gm = game.Manager();
    const int reward = Map().CoinsCount;
    ASSERT_GT(reward, 0);
    const std::string milestone = MapPath(3, "Progress/Milestone_2");
    game.Tap(milestone);
    const double tapped = game.GameTime() - game.FrameTime();  // the click lands in the tap's last frame
    EXPECT_EQ(gm.GameCoins, 1000 + reward);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->StoryFillRewardStatus_3, (GameData::IntArray{2, 2, 1, 0}));
    EXPECT_EQ(game.SavedData()->GameCoins, 1000 + reward);
    EXPECT_FALSE(Interactable(Map().RewardObjects_3[1])) << "the tap that would pay again is gone";
    EXPECT_TRUE(Map().RewardObjects_3[1]->Child(0)->ActiveSelf());
    EXPECT_FALSE(Map().RewardObjects_3[1]->Child(1)->ActiveSelf());

    // A second tap pays nothing.
    game.Tap(milestone);
    EXPECT_EQ(gm.GameCoins, 1000 + reward);
    EXPECT_EQ(game.SavedData()->StoryFillRewardStatus_3, (GameData::IntArray{2, 2, 1, 0}));

    // The cash text counts up from the old total and reaches the new one 1.5 s after the tap.
    EXPECT_EQ(CashShown(), 1000);
    game.Seconds(tapped + 1.4 - game.GameTime());
    EXPECT_LT(CashShown(), 1000 + reward);
    EXPECT_GT(CashShown(), 1000);
    game.Seconds(tapped + 1.5 + game.FrameTime() - game.GameTime());
    EXPECT_EQ(CashShown(), 1000 + reward);

    // Even tapped straight on the button, a collected milestone pays nothing.
    CoinEffectScript_Story& second = *Map().RewardObjects_3[1]->GetComponent<CoinEffectScript_Story>();
    second.CollectBtnClick(2);
    EXPECT_EQ(gm.GameCoins, 1000 + reward);
}

TEST(StoryRewards, AMilestoneFliesTenCoinsFromItselfIntoTheCashCounter) {
    PlayHarness game = Game(WithRewards(3, &GameData::StoryFillRewardStatus_3, {1, 0, 0, 0}));
    OpenMap(game);
    game.Tap(MapPath(3, "Progress/Milestone_1"));
    const double tapped = game.GameTime() - game.FrameTime();
    std::vector<double> made;
    int coins = 0, most = 0;
    while (game.GameTime() - tapped < 3.0) {
        game.Step(1);
        const int now = MapCoins(game);
        for (int i = coins; i < now; ++i) made.push_back(game.GameTime() - tapped);
        coins = now;
        most = std::max(most, now);
    }
    ASSERT_EQ(made.size(), 10u);
    EXPECT_NEAR(made.front(), game.FrameTime() + 0.1, Tolerance(game)) << "one frame and 0.1 s after the tap";
    EXPECT_NEAR(made.back() - made.front(), 0.9, Tolerance(game));
    EXPECT_EQ(MapCoins(game), 0) << "each goes 1.4 s after it was made";
}

TEST(StoryRewards, TheFinalRewardPaysOnceClosesEveryMilestoneAndGivesTheBarBack) {
    PlayHarness game = Game(WithRewards(2, &GameData::StoryFillRewardStatus_2, {0, 2, 1, 1}));
    OpenMap(game);
    GameManager& gm = game.Manager();
    const int reward = Map().CoinsCountFinal;
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(ActiveSelf(Map().FinalCashObject[1]));
    ASSERT_FALSE(ActiveSelf(Map().FinalBarObject[1]));
    const std::string final = MapPath(2, "FinalReward");
    game.Tap(final);
    const double tapped = game.GameTime() - game.FrameTime();
    game.Seconds(0.5);
    game.Tap(final);  // within the count-up
    EXPECT_EQ(gm.GameCoins, 1000 + reward);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->StoryFillRewardStatus_2, (GameData::IntArray{2, 2, 2, 2}));
    EXPECT_EQ(game.SavedData()->GameCoins, 1000 + reward);

    // When the count-up ends the bar is back in the reward's place.
    ASSERT_TRUE(game.RunUntil([&] { return ActiveSelf(Map().FinalBarObject[1]); }, 3.0));
    EXPECT_NEAR(game.GameTime() - tapped, 1.5, Tolerance(game));
    EXPECT_FALSE(ActiveSelf(Map().FinalCashObject[1]));
    EXPECT_EQ(CashShown(), 1000 + reward);
    EXPECT_EQ(gm.GameCoins, 1000 + reward);
    // The milestones on the bar it gives back read collected and take no tap, the one that was
    // claimable included.
    for (const auto& milestone : Map().RewardObjects_2) {
        EXPECT_TRUE(milestone->Child(0)->ActiveSelf()) << milestone->Name();
        EXPECT_FALSE(milestone->Child(1)->ActiveSelf()) << milestone->Name();
        EXPECT_FALSE(Interactable(milestone)) << milestone->Name();
    }

    // Opened again, a collected final shows the bar, not the reward.
    game.Find(kMap)->SetActive(false);
    OpenMap(game);
    EXPECT_TRUE(ActiveSelf(Map().FinalBarObject[1]));
    EXPECT_FALSE(ActiveSelf(Map().FinalCashObject[1]));
}

TEST(StoryRewards, ARewardThatIsNotClaimablePaysNothing) {
    struct Case {
        const char* what;
        GameData::IntArray statuses;
        bool final;
        int milestone;
    };
    const Case cases[] = {
        {"a pending milestone", {0, 0, 0, 0}, false, 1},
        {"a claimed milestone", {2, 2, 2, 0}, false, 3},
        {"a pending final", {2, 2, 2, 0}, true, 0},
        {"a claimed final", {2, 2, 2, 2}, true, 0},
    };
    for (const Case& c : cases) {
        PlayHarness game = Game(WithRewards(1, &GameData::StoryFillRewardStatus_1, c.statuses));
        OpenMap(game);
        if (c.final)
            Map().FinalCashObject[0]->GetComponent<CoinEffectScript_StoryFinal>()->CollectBtnClick(0);
        else
            Map().RewardObjects_1[c.milestone - 1]->GetComponent<CoinEffectScript_Story>()->CollectBtnClick(
                c.milestone);
        game.Seconds(2.0);
        EXPECT_EQ(game.Manager().GameCoins, 1000) << c.what;
        EXPECT_EQ(game.Manager().StoryFillRewardStatus_1, c.statuses) << c.what;
        EXPECT_EQ(MapCoins(game), 0) << c.what;
    }
}

TEST(StoryRewards, TheWalksBurstFliesOneCoinAPointAtFullSpeed) {
    // The first coin's scale 0.2 s of real time after it was made, at normal and double speed.
    std::vector<float> grown;
    for (const float speed : {1.0f, 2.0f}) {
        PlayHarness game = Game(SaveIn(1, 14));
        CoinEffect_Midpath& burst = *game.Manager().CoinEffectMidpathReff;
        ASSERT_EQ(burst.Positions->ChildCount(), 5);
        eng::Time::SetTimeScale(speed);
        burst.ShowCoinEffect();
        const double from = game.GameTime();
        std::vector<double> made;
        eng::GameObject* first = nullptr;
        double firstAt = 0;
        int coins = 0;
        while (game.GameTime() - from < 1.6 * speed) {
            game.Step(1);
            const int now = CoinsUnder(game, "Canvas/CoinEffectMidpath", "CoinImage");
            for (int i = coins; i < now; ++i) made.push_back(game.GameTime() - from);
            if (!first && now > 0) {
                for (const auto& child : burst.Owner().Children())
                    if (child->Name() == "CoinImage" && child->ActiveSelf()) first = child.get();
                firstAt = game.GameTime();
            }
            if (first && grown.size() < (speed == 1.0f ? 1u : 2u) && game.GameTime() - firstAt >= 0.2 * speed - 1e-9)
                grown.push_back(first->LocalScale().x);
            coins = now;
        }
        ASSERT_EQ(made.size(), 5u) << speed;
        if (speed == 1.0f) {
            EXPECT_NEAR(made.front(), 0.85, Tolerance(game));
            EXPECT_NEAR(made.back(), 1.25, Tolerance(game));
        }
    }
    ASSERT_EQ(grown.size(), 2u);
    EXPECT_NEAR(grown[0], grown[1], 0.02f) << "the grow ignores the game speed";
}
