// A chapter begins: from the level just before each chapter start, won and continued, the scene
// reloads into the story map, which unlocks the chapter, takes the back button away and removes
// the level loaded behind it; Play then sets the chapter's boss and level, and the next scene
// loads that level. Past the end of the level order, chapter 5 opens with no level behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/play/chapters/ChaptersFixture.h"

using namespace chapters;

namespace {
struct Row {
    int chapter;
    int before;  // the position played first, one before the chapter begins
    int boss;    // in the save
    std::vector<int32_t> statusAfter;
    int bossAfterHandOver, bossAfterPlay;
    int playedAt;  // `CurrentLevel` after Play
    int levelAfterPlay;
};

// The boss tables differ: the hand-over sets 1, 4, 3 and Play then sets 1, 5, 4.
const Row kRows[] = {
    {1, 5, 2, {1, 0, 0, 0, 0, 0}, 1, 1, 6, 4},      {2, 33, 1, {2, 1, 0, 0, 0, 0}, 4, 5, 34, 118},
    {3, 64, 5, {2, 2, 1, 0, 0, 0}, 3, 4, 65, 115},  {4, 96, 4, {2, 2, 2, 1, 0, 0}, 4, 4, 97, 113},
    {5, 124, 5, {2, 2, 2, 2, 1, 0}, 5, 5, 108, 84},
};

std::string What(const Row& r) { return "chapter " + std::to_string(r.chapter); }
}  // namespace

TEST(ChapterHandOver, EachChapterBeginsOnTheMapAndPlayLoadsItsFirstLevel) {
    for (const Row& r : kRows) {
        // The save just before the chapter: the one before it played, its own locked.
        GameData save = SaveIn(r.chapter - 1, r.before);
        save.StoryLevelPlayingIndex = std::max(1, r.chapter - 1);
        save.BossSelectedIndex = r.boss;
        save.StoryFillRewardStatus_5 = {2, 2, 2, 2};
        PlayHarness game = Game(save);
        game.Step(1);
        ASSERT_EQ(ChapterStepLevel::Starts, 1) << What(r) << "\n" << game.LogText();

        resultpage::EndLevel(game);
        const int startsBefore = ChapterStepLevel::Starts;
        int loads = resultpage::Loads(game);
        game.Tap("ResultPage/Panel/Screen/NextButton");
        ASSERT_TRUE(ReloadedSince(game, loads)) << What(r);
        const double opened = game.GameTime();
        const int framesRun = ChapterStepLevel::Frames;
        GameManager& gm = game.Manager();

        // The map, with no way out but Play; the level behind it is gone and never ran.
        EXPECT_TRUE(game.IsShown(kMap)) << What(r);
        EXPECT_FALSE(ActiveSelf(Map().BackButtonObj)) << What(r);
        EXPECT_EQ(ActiveSelf(Map().HandAnim), r.chapter == 1) << What(r);
        game.Step(1);
        EXPECT_FALSE(gm.LevelReff) << What(r);
        EXPECT_FALSE(ChapterStepLevel::Instance) << What(r);
        EXPECT_EQ(gm.LoadedLevelNumber(), -1) << What(r);
        EXPECT_EQ(ChapterStepLevel::Starts, startsBefore) << What(r) << ": the level behind the map started";

        std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved) << What(r);
        EXPECT_TRUE(saved->ShowDirectStory) << What(r);
        EXPECT_EQ(saved->StoryLockUnlockStatus, r.statusAfter) << What(r);
        EXPECT_EQ(saved->StoryLockAnimIndex, r.chapter) << What(r);
        EXPECT_EQ(saved->StoryLevelPlayingIndex, r.chapter) << What(r);
        EXPECT_EQ(saved->BossSelectedIndex, r.bossAfterHandOver) << What(r);
        EXPECT_EQ(saved->StoryUnlockAnim[r.chapter - 1], 1) << What(r) << ": the unlock plays once";

        // The unlock: the chapter looks locked, then the lock opens with its rays, then it is open.
        const int i = r.chapter - 1;
        EXPECT_EQ(TopLook(r.chapter), 0) << What(r);
        ASSERT_TRUE(game.RunUntil([&] { return Map().LockAnims[i]->Enabled(); }, 5.0)) << What(r);
        EXPECT_NEAR(game.GameTime() - opened, 0.75, Tolerance(game)) << What(r);
        EXPECT_TRUE(ActiveSelf(Map().Rays[i])) << What(r);
        EXPECT_EQ(TopLook(r.chapter), 0) << What(r);
        ASSERT_TRUE(game.RunUntil([&] { return TopLook(r.chapter) == 1; }, 5.0)) << What(r);
        EXPECT_NEAR(game.GameTime() - opened, 2.75, Tolerance(game)) << What(r);
        EXPECT_EQ(ChapterStepLevel::Frames, framesRun) << What(r) << ": a level ran behind the map";

        loads = resultpage::Loads(game);
        game.Tap(MapPath(r.chapter, "Unlocked/PlayButton"));
        saved = game.SavedData();
        ASSERT_TRUE(saved) << What(r);
        EXPECT_EQ(saved->CurrentLevel, r.playedAt) << What(r);
        EXPECT_EQ(saved->BossSelectedIndex, r.bossAfterPlay) << What(r);
        EXPECT_FALSE(saved->ShowDirectStory) << What(r);
        ASSERT_TRUE(ReloadedSince(game, loads)) << What(r);
        EXPECT_FALSE(game.IsShown(kMap)) << What(r);
        EXPECT_EQ(game.Manager().LoadedLevelNumber(), r.levelAfterPlay) << What(r);
        game.Step(1);
        EXPECT_EQ(ChapterStepLevel::Starts, startsBefore + 1) << What(r) << ": the chapter's level runs";
    }
}
