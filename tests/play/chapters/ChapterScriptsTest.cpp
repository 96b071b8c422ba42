// The shipped program plays tests/play/scripts/promotion.play and past_the_end.play headless from
// prepared saves: a full promotion bar at the indoor-rain prank's position, through the cut-scene
// and the prank to the next level; and the story map past the end of the level order, where Play
// on chapter 5 starts position 108. The screenshots stay in the run folders for a person to see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
// The path must match in full, so a listed child such as "Canvas/PromotionAnimation/NamePanel"
// does not make its parent count as shown.
bool Shows(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump.at("objects"))
        if (object.at("path").get<std::string>() == path) return true;
    return false;
}

// The result points into `dump`, so the dump must outlive it. A missing key throws and fails the
// test instead of reading as a default.
const nlohmann::json& Progress(const nlohmann::json& dump) { return dump.at("game").at("progress"); }
}  // namespace

TEST(ChapterScripts, AFullBarPromotesBeforeTheRainPrankWhichThenPlaysToTheNextLevel) {
    // The test drives a separately built executable, so a build without it skips the test rather
    // than failing it.
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    GameData save = PlayHarness::SaveAt(13);
    save.TotalLevelsPlayed = 13;
    // A full bar at title 2 is what brings the cut-scene; the checks below expect title 3 and an
    // empty bar from it.
    save.PromotionFillValue = 100;
    save.PlayerPromotionIndex = 2;
    const ProgramRun run("promotion-run", save);
    // The dumps read below are written by this run, so a failed script stops the test here.
    ASSERT_EQ(run.Play("promotion.play"), 0) << run.Log();
    EXPECT_TRUE(std::filesystem::exists(run.Folder() / "promotion_reveal.png"));

    const nlohmann::json opened = run.Dump("promotion_opened.json");
    // A dump that did not parse is a discarded value, on which `at` would throw, hence the assert
    // before the first read.
    ASSERT_FALSE(opened.is_discarded());
    EXPECT_TRUE(Shows(opened, "Canvas/PromotionAnimation"));
    EXPECT_TRUE(opened.at("game").at("level").is_null()) << "no level behind the cut-scene";
    // The title is already raised and the bar emptied when the cut-scene opens, before its button
    // is tapped.
    EXPECT_EQ(Progress(opened).at("PlayerPromotionIndex"), 3);
    EXPECT_EQ(Progress(opened).at("PromotionFillValue"), 0.0);

    const nlohmann::json revealed = run.Dump("promotion_revealed.json");
    ASSERT_FALSE(revealed.is_discarded());
    EXPECT_TRUE(Shows(revealed, "Canvas/PromotionAnimation/NamePanel/PlayerNameText"));
    EXPECT_TRUE(Shows(revealed, "Canvas/PromotionAnimation/AllNames/Title_3"));

    const nlohmann::json prank = run.Dump("promotion_prank.json");
    ASSERT_FALSE(prank.is_discarded());
    // The dump gives the level's number, not its position: position 13 in the order holds level
    // 96.
    EXPECT_EQ(prank.at("game").at("level"), 96);
    EXPECT_FALSE(Shows(prank, "Canvas/PromotionAnimation"));

    const nlohmann::json next = run.Dump("promotion_next_level.json");
    ASSERT_FALSE(next.is_discarded());
    // Winning moves the position from 13 to 14, while the title stays at 3: the one full bar
    // promoted once.
    EXPECT_EQ(Progress(next).at("CurrentLevel"), 14);
    EXPECT_EQ(Progress(next).at("PlayerPromotionIndex"), 3);
    EXPECT_GT(Progress(next).at("PromotionFillValue").get<double>(), 0.0) << "the new title's bar began";
    EXPECT_TRUE(Shows(next, "Canvas/Hud"));
}

TEST(ChapterScripts, PastTheEndTheMapOpensChapterFiveAndPlayStartsPosition108) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    // The save the last level's result page leaves: past the end, chapter 5 just unlocked.
    GameData save = PlayHarness::SaveAt(125);
    save.TotalLevelsPlayed = 125;
    save.ShowDirectStory = true;
    save.StoryLevelPlayingIndex = 5;
    save.StoryLockAnimIndex = 5;
    // One entry a chapter: 2 is done, 1 unlocked, 0 locked. Chapter 5 is open, and its 0 in
    // `StoryUnlockAnim` means its unlock has not been played yet.
    save.StoryLockUnlockStatus = {2, 2, 2, 2, 1, 0};
    save.StoryUnlockAnim = {1, 1, 1, 1, 0, 0};
    save.StoryFillBarStatus = {28, 31, 32, 28, 0, 0};
    const ProgramRun run("past-end-run", save);
    ASSERT_EQ(run.Play("past_the_end.play"), 0) << run.Log();
    EXPECT_TRUE(std::filesystem::exists(run.Folder() / "past_end_map.png"));

    const nlohmann::json map = run.Dump("past_end_map.json");
    ASSERT_FALSE(map.is_discarded());
    EXPECT_TRUE(Shows(map, "Overlays/StoryMapPage"));
    EXPECT_FALSE(Shows(map, "Overlays/StoryMapPage/Header/BackButton"));
    EXPECT_TRUE(map.at("game").at("level").is_null());

    const nlohmann::json played = run.Dump("past_end_played.json");
    ASSERT_FALSE(played.is_discarded());
    // Play moves the position back from 125 to 108, where chapter 5 starts, as that chapter's bar
    // is still 0.
    EXPECT_EQ(Progress(played).at("CurrentLevel"), 108);
    EXPECT_EQ(Progress(played).at("StoryLevelPlayingIndex"), 5);
    EXPECT_EQ(Progress(played).at("ShowDirectStory"), false);
    EXPECT_FALSE(Shows(played, "Overlays/StoryMapPage"));
    // Level 84 is the number at position 108.
    EXPECT_TRUE(run.LevelStarted(played, 84)) << run.Log();
}
