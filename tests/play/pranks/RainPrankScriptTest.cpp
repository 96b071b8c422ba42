// The shipped program plays tests/play/scripts/rain_prank.play headless from a fresh data folder
// holding a save at the level's position (13): won through the rod, on past the result page to the
// next position. The screenshots it takes stay in the folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

TEST(RainPrankScript, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("rain-prank-run", PlayHarness::SaveAt(13));
    EXPECT_EQ(run.Play("rain_prank.play"), 0) << run.Log();

    for (const char* shot : {"rain_stage1.png", "rain_indoor.png", "rain_result.png"}) {
        EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    }
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, 14) << "the next level's position is saved";

    // The next scene started at position 14: its level (No. 58) is made, or, while that asset is
    // still missing, its start says so.
    const nlohmann::json dump = run.Dump("rain_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_FALSE(dump.at("game").at("flags").at("PrankLevelPlaying").get<bool>())
        << "the next level clears the prank flag";
    const bool made = dump.at("game").at("level") == 58;
    const bool missing = run.Log().find("\"GameLevels/58\"") != std::string::npos;
    EXPECT_TRUE(made || missing) << run.Log();
}
