// The game scene's chapters and job titles as the story needs them: every chapter start can be
// reached by a result page, every chapter counts the positions up to the next start, and there
// are as many job-title pictures as job titles; the story map has an element for everything its
// code touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/LoadLevelsOrderData.h"
#include "game/progression/PromoteAnimationScript.h"
#include "game/progression/StoryLineScript.h"
#include "tests/support/PlayHarness.h"

namespace {
// The positions the level loader skips without a result page; the one after a skip is reached
// without one too, and so are positions 1 and 2, which only the intro levels step to.
constexpr int kTrivia[] = {4, 16, 24, 32, 39, 47, 54, 63, 70, 76, 83, 92, 103};

bool IsTrivia(int position) { return std::find(std::begin(kTrivia), std::end(kTrivia), position) != std::end(kTrivia); }

template <typename T>
bool AllSet(const std::vector<eng::Ref<T>>& refs) {
    return std::all_of(refs.begin(), refs.end(), [](const eng::Ref<T>& r) { return static_cast<bool>(r); });
}
}  // namespace

TEST(ChaptersContent, ChapterStartsAreReachedByAResultPageAndCountsMatchTheOrder) {
    PlayHarness game = PlayHarness::AtPosition(14);
    const GameManager& gm = game.Manager();
    const std::vector<int32_t>& starts = gm.StartingLevelOfEachStory;
    const std::vector<int32_t>& counts = gm.LevelsCountInEachStory;
    const int order = static_cast<int>(LoadLevelsOrderData::Instance->LevelsOrderData.size());
    ASSERT_EQ(starts.size(), 5u);
    ASSERT_EQ(counts.size(), 5u);
    for (int start : starts) {
        EXPECT_FALSE(IsTrivia(start)) << start << " is skipped, never played";
        EXPECT_FALSE(IsTrivia(start - 1)) << start << " follows a skip, which begins no chapter";
        EXPECT_GE(start, 3) << start << " is reached only by the intro levels";
        EXPECT_LT(start, order);
    }
    EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
    // Each chapter counts its positions, skipped ones included, up to the next start; chapter 4
    // runs to the end of the order, and chapter 5 replays the order's end from its own start.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(counts[k], starts[k + 1] - starts[k]) << "chapter " << k + 1;
    EXPECT_EQ(counts[3], order - starts[3]);
    EXPECT_EQ(counts[4], order - starts[4]);
    for (int count : counts) EXPECT_GT(count, 0);
}

TEST(ChaptersContent, EveryJobTitleHasItsPictureOnTheHudAndInTheCutScene) {
    PlayHarness game = PlayHarness::AtPosition(14);
    const GameManager& gm = game.Manager();
    const int titles = static_cast<int>(gm.PlayerPromotionName.size());
    EXPECT_GE(titles, 3);
    ASSERT_TRUE(gm.PlayerNameParent);
    EXPECT_EQ(gm.PlayerNameParent->ChildCount(), titles);
    ASSERT_TRUE(gm.PromotionAnimation);
    const auto* cut = gm.PromotionAnimation->GetComponent<PromoteAnimationScript>();
    ASSERT_TRUE(cut && cut->AllNames);
    EXPECT_EQ(cut->AllNames->ChildCount(), titles);
    EXPECT_EQ(cut->AllTimelines.size(), 5u) << "one cut-scene per chapter";
    EXPECT_TRUE(AllSet(cut->AllTimelines));
}

TEST(ChaptersContent, TheStoryMapHasEveryElementItsCodeTouches) {
    PlayHarness game = PlayHarness::AtPosition(14);
    game.Manager().showBossStoryBoard();
    game.Step(1);
    ASSERT_TRUE(StoryLineScript::Instance);
    const StoryLineScript& map = *StoryLineScript::Instance;
    ASSERT_EQ(map.StoryObjects.size(), 5u);
    for (const auto& chapter : map.StoryObjects) {
        ASSERT_TRUE(chapter);
        EXPECT_GE(chapter->ChildCount(), 3) << chapter->Path() << ": locked, unlocked and done looks";
    }
    for (const auto* milestones :
         {&map.RewardObjects_1, &map.RewardObjects_2, &map.RewardObjects_3, &map.RewardObjects_4}) {
        EXPECT_EQ(milestones->size(), 3u);
        EXPECT_TRUE(AllSet(*milestones));
    }
    EXPECT_EQ(map.FinalBarObject.size(), 4u);
    EXPECT_EQ(map.FinalCashObject.size(), 4u);
    EXPECT_EQ(map.Rays.size(), 5u);
    EXPECT_EQ(map.LockAnims.size(), 5u);
    EXPECT_EQ(map.BarFillingTextArray.size(), 5u);
    EXPECT_EQ(map.BarFillingImageArray.size(), 5u);
    EXPECT_TRUE(AllSet(map.FinalBarObject) && AllSet(map.FinalCashObject) && AllSet(map.Rays) &&
                AllSet(map.LockAnims) && AllSet(map.BarFillingTextArray) && AllSet(map.BarFillingImageArray));
    EXPECT_TRUE(map.GameCoinsText && map.BackButtonObj && map.HandAnim && map.StoryLineContent);
    for (const auto& lock : map.LockAnims)
        EXPECT_FALSE(lock->Enabled()) << "a lock opens only when its chapter unlocks";
    EXPECT_GT(map.CoinsCount, 0);
    EXPECT_GT(map.CoinsCountFinal, 0);
    EXPECT_FALSE(game.Logged("StoryLineScript:")) << game.LogText();
}
