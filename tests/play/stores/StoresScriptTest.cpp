// The shipped program plays tests/play/scripts/stores.play headless from a fresh data folder holding
// a save at the indoor-rain prank's position (13) with 3000 cash: outfit 2 bought in the closet, desk
// item 2 bought in the office-upgrade view, each screen left by its back, then the prank to its
// result page and the next level's start. The screenshots stay in the folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/play/resultpage/ResultPageFixture.h"
#include "tests/support/ProgramRun.h"

TEST(StoresScript, BuysAnOutfitAndADeskItemThenPlaysThePrankToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    GameData save = resultpage::SaveAt(13);
    save.GameCoins = 3000;
    const ProgramRun run("stores-run", save);
    ASSERT_EQ(run.Play("stores.play"), 0) << run.Log();
    for (const char* shot : {"stores_closet.png", "stores_office.png"}) {
        EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    }

    const nlohmann::json closet = run.Dump("stores_closet.json");
    ASSERT_FALSE(closet.is_discarded());
    const auto& bought = closet.at("game").at("progress");
    EXPECT_EQ(bought.at("GameCoins"), 3000 - 250) << "outfit 2 costs 250";
    EXPECT_EQ(bought.at("CharacterSelected"), 2) << "a buy wears it";

    const nlohmann::json office = run.Dump("stores_office.json");
    ASSERT_FALSE(office.is_discarded());
    const auto& placed = office.at("game").at("progress");
    EXPECT_EQ(placed.at("PaDesk_Selected"), 2);
    EXPECT_EQ(placed.at("GameCoins"), 3000 - 250 - 1000) << "desk item 2 costs 1000";

    const nlohmann::json back = run.Dump("stores_back.json");
    ASSERT_FALSE(back.is_discarded());
    EXPECT_EQ(back.at("game").at("level"), 96) << "back reloads the waiting prank";

    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, 14) << "the next level's position is saved";
    EXPECT_EQ(saved->CharacterSelected, 2);
    EXPECT_EQ(saved->PaDesk_Selected, 2);
    EXPECT_EQ(saved->UnlockedCharacters.at(1), 1);
    EXPECT_EQ(saved->PADesk_Unlocked.at(1), 1);
    EXPECT_GT(saved->GameCoins, placed.at("GameCoins").get<int>()) << "the prank's salary was paid";
}
