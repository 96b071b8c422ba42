// The shipped program plays tests/play/scripts/rain_prank.play headless from a fresh data folder
// holding a save at the level's position (13): won through the rod, on past the result page to the
// next position. The screenshots it takes stay in the folder for a person to look at.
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

// The build tree the tests run from: <build>/tests/<binary>; the program is <build>/app/deskday.
fs::path BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(RainPrankScript, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    const fs::path program = BuildDir() / "app" / "deskday";
    if (!fs::exists(program)) GTEST_SKIP() << "build the deskday target first: no " << program;

    const fs::path folder = BuildDir() / "rain-prank-run";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    eng::DataDir::SetOverride(folder / "data");
    ASSERT_TRUE(SaveData::SaveGameData(PlayHarness::SaveAt(13)));
    eng::DataDir::SetOverride({});

    const std::string script = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/scripts/rain_prank.play";
    const std::string command = "cd '" + folder.string() + "' && SDL_AUDIODRIVER=dummy '" + program.string() +
                                "' --headless --data-dir data --play '" + script + "' > run.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(folder / "run.log");

    for (const char* shot : {"rain_stage1.png", "rain_indoor.png", "rain_result.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    eng::DataDir::SetOverride(folder / "data");
    const std::optional<GameData> saved = SaveData::LoadData();
    eng::DataDir::SetOverride({});
    ASSERT_TRUE(saved) << ReadFile(folder / "run.log");
    EXPECT_EQ(saved->CurrentLevel, 14) << "the next level's position is saved";

    // The next scene started at position 14: its level (No. 58) is made, or, while that asset is
    // still missing, its start says so.
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(folder / "rain_next_level.json"), nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_FALSE(dump.at("game").at("flags").at("PrankLevelPlaying").get<bool>())
        << "the next level clears the prank flag";
    const bool made = dump.at("game").at("level") == 58;
    const bool missing = ReadFile(folder / "run.log").find("\"GameLevels/58\"") != std::string::npos;
    EXPECT_TRUE(made || missing) << ReadFile(folder / "run.log");
}
