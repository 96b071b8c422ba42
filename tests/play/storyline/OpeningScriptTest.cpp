// A new player's first minutes, played by the shipped program from an empty data folder with
// tests/play/scripts/opening.play: the loading screen, the name-entry intro, the office intro, the
// sleeping-boss prank and its result page, then the next level's start. The dumps the script
// writes after each level hold the progress as saved; the screenshots stay for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"

TEST(OpeningScript, BootIntroOfficeIntroAndThePrankPlayFromAnEmptyDataFolder) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("opening-run");
    ASSERT_EQ(run.Play("opening.play"), 0) << run.Log();

    struct Step {
        const char* dump;
        int currentLevel;
        int levelsPlayed;
        int savage;
        int coins;
    };
    // The intros move on without a result page; the prank's result advances and fills the savage
    // meter (a prank won), and continuing pays the salary.
    const Step steps[] = {
        {"opening_after_intro.json", 1, 1, 0, 250},
        {"opening_after_office_intro.json", 2, 1, 0, 250},
        {"opening_prank_result.json", 3, 2, 10, 250},
        {"opening_next_level.json", 3, 2, 10, 500},
    };
    for (const Step& s : steps) {
        const nlohmann::json d = run.Dump(s.dump);
        ASSERT_TRUE(!d.is_discarded() && d.contains("game")) << s.dump << " is missing\n" << run.Log();
        const nlohmann::json& p = d.at("game").at("progress");
        EXPECT_EQ(p.at("PlayerName"), "Mia") << s.dump;
        EXPECT_EQ(p.at("CurrentLevel"), s.currentLevel) << s.dump;
        EXPECT_EQ(p.at("TotalLevelsPlayed"), s.levelsPlayed) << s.dump;
        EXPECT_EQ(p.at("SavagePAFillValue"), s.savage) << s.dump;
        EXPECT_EQ(p.at("GameCoins"), s.coins) << s.dump;
    }
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerName, "Mia");
    EXPECT_EQ(saved->CurrentLevel, 3);
    EXPECT_EQ(saved->GameCoins, 500);
    for (const char* shot : {"opening_name_popup.png", "opening_office_intro.png", "opening_prank_result.png"}) {
        EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    }
}
