// The shipped program plays tests/play/scripts/pages.play headless from a fresh data folder holding
// a save at the indoor-rain prank's position (13): pause, mute, restart, the prank won to its result
// page while the coins fly, the next level's start, and the developer menu's jump. The screenshots
// stay in the folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
int ActiveBelow(const nlohmann::json& dump, const std::string& prefix) {
    int count = 0;
    for (const auto& object : dump.at("objects")) count += object.at("path").get<std::string>().starts_with(prefix);
    return count;
}

int Calls(const nlohmann::json& dump, const std::string& call) {
    int count = 0;
    for (const auto& c : dump.at("serviceCalls")) count += c.get<std::string>().find(call) != std::string::npos;
    return count;
}
}  // namespace

TEST(PagesScript, PauseMuteRestartThePrankItsCoinsTheNextLevelAndTheMenusJump) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    GameData save = PlayHarness::SaveAt(13);
    save.TotalLevelsPlayed = 13;
    save.GameCoins = 1000;
    const ProgramRun run("pages-run", save);
    ASSERT_EQ(run.Play("pages.play"), 0) << run.Log();
    for (const char* shot : {"pages_pause_privacy.png", "pages_coins.png", "pages_menu.png"}) {
        EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    }

    const nlohmann::json restarted = run.Dump("pages_restarted.json");
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_EQ(restarted.at("game").at("progress").at("Sound"), 0) << "muted and saved";
    EXPECT_EQ(restarted.at("game").at("timeScale"), 1.0) << "the restart runs at normal speed";
    EXPECT_EQ(restarted.at("game").at("level"), 96) << "the same prank again";

    const nlohmann::json coins = run.Dump("pages_coins.json");
    ASSERT_FALSE(coins.is_discarded());
    EXPECT_GE(ActiveBelow(coins, "Canvas/ResultPage/CoinEffect/CoinImage"), 5) << "coins in flight";

    const nlohmann::json next = run.Dump("pages_next_level.json");
    ASSERT_FALSE(next.is_discarded());
    const auto& progress = next.at("game").at("progress");
    EXPECT_EQ(progress.at("CurrentLevel"), 14);
    EXPECT_GT(progress.at("GameCoins").get<int>(), 1000) << "the salary was paid";
    EXPECT_EQ(progress.at("Sound"), 0);
    EXPECT_GE(Calls(next, "haptics.Play(light)"), 10) << "a tick for every coin landing";
    EXPECT_GT(ActiveBelow(next, "Canvas/Hud/Day"), 0) << "the next level's HUD";

    const nlohmann::json jump = run.Dump("pages_jump.json");
    ASSERT_FALSE(jump.is_discarded());
    EXPECT_EQ(jump.at("game").at("progress").at("CurrentLevel"), 2);
    EXPECT_EQ(jump.at("game").at("level"), 2) << run.Log();
    EXPECT_EQ(ActiveBelow(jump, "DebugMenu"), 0);
    EXPECT_EQ(run.Saved()->CurrentLevel, 2);
}
