// The shipped program plays tests/play/scripts/conference_prank.play headless from a fresh data
// folder holding a save at the level's position (25): won through the projector remote, on past the
// result page to the next position. The screenshots stay in the folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

TEST(ConferencePrankScript, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("conference-prank-run", PlayHarness::SaveAt(25));
    EXPECT_EQ(run.Play("conference_prank.play"), 0) << run.Log();

    for (const char* shot : {"conference_stage1.png", "conference_stage2.png", "conference_screen.png"}) {
        EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    }
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, 26) << "the next level's position is saved";

    const nlohmann::json dump = run.Dump("conference_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_FALSE(dump.at("game").at("flags").at("PrankLevelPlaying").get<bool>())
        << "the next level clears the prank flag";
}
