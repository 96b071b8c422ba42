// The shipped program plays tests/play/scripts/pages.play headless from a fresh data folder holding
// a save at the indoor-rain prank's position (13): pause, mute, restart, the prank won to its result
// page while the coins fly, the next level's start, and the developer menu's jump. The screenshots
// stay in the folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/DataDir.h"
#include "game/core/SaveData.h"
#include "tests/support/PlayHarness.h"

namespace {
namespace fs = std::filesystem;

fs::path BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Dump(const fs::path& file) { return nlohmann::json::parse(ReadFile(file), nullptr, false); }

int ActiveBelow(const nlohmann::json& dump, const std::string& prefix) {
    int count = 0;
    for (const auto& object : dump.at("objects")) {
        const std::string path = object.is_string() ? object.get<std::string>() : object.at("path").get<std::string>();
        count += path.starts_with(prefix);
    }
    return count;
}

int Calls(const nlohmann::json& dump, const std::string& call) {
    int count = 0;
    for (const auto& c : dump.at("serviceCalls")) count += c.get<std::string>().find(call) != std::string::npos;
    return count;
}
}  // namespace

TEST(PagesScript, PauseMuteRestartThePrankItsCoinsTheNextLevelAndTheMenusJump) {
    const fs::path program = BuildDir() / "app" / "deskday";
    if (!fs::exists(program)) GTEST_SKIP() << "build the deskday target first: no " << program;

    const fs::path folder = BuildDir() / "pages-run";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    eng::DataDir::SetOverride(folder / "data");
    GameData save = PlayHarness::SaveAt(13);
    save.TotalLevelsPlayed = 13;
    save.GameCoins = 1000;
    ASSERT_TRUE(SaveData::SaveGameData(save));
    eng::DataDir::SetOverride({});

    const std::string script = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/scripts/pages.play";
    const std::string command = "cd '" + folder.string() + "' && SDL_AUDIODRIVER=dummy '" + program.string() +
                                "' --headless --data-dir data --play '" + script + "' > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(folder / "run.log");
    for (const char* shot : {"pages_pause_privacy.png", "pages_coins.png", "pages_menu.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const nlohmann::json restarted = Dump(folder / "pages_restarted.json");
    ASSERT_FALSE(restarted.is_discarded());
    EXPECT_EQ(restarted.at("game").at("progress").at("Sound"), 0) << "muted and saved";
    EXPECT_EQ(restarted.at("game").at("timeScale"), 1.0) << "the restart runs at normal speed";
    EXPECT_EQ(restarted.at("game").at("level"), 96) << "the same prank again";

    const nlohmann::json coins = Dump(folder / "pages_coins.json");
    ASSERT_FALSE(coins.is_discarded());
    EXPECT_GE(ActiveBelow(coins, "Canvas/ResultPage/CoinEffect/CoinImage"), 5) << "coins in flight";

    const nlohmann::json next = Dump(folder / "pages_next_level.json");
    ASSERT_FALSE(next.is_discarded());
    const auto& progress = next.at("game").at("progress");
    EXPECT_EQ(progress.at("CurrentLevel"), 14);
    EXPECT_GT(progress.at("GameCoins").get<int>(), 1000) << "the salary was paid";
    EXPECT_EQ(progress.at("Sound"), 0);
    EXPECT_GE(Calls(next, "haptics.Play(light)"), 10) << "a tick for every coin landing";
    EXPECT_GT(ActiveBelow(next, "Canvas/Hud/Day"), 0) << "the next level's HUD";

    const nlohmann::json jump = Dump(folder / "pages_jump.json");
    ASSERT_FALSE(jump.is_discarded());
    EXPECT_EQ(jump.at("game").at("progress").at("CurrentLevel"), 2);
    EXPECT_EQ(jump.at("game").at("level"), 2) << ReadFile(folder / "run.log");
    EXPECT_EQ(ActiveBelow(jump, "DebugMenu"), 0);
}
