// A new player's first minutes, played by the shipped program from an empty data folder with
// tests/play/scripts/opening.play: the loading screen, the name-entry intro, the office intro, the
// sleeping-boss prank and its result page, then the next level's start. The dumps the script
// writes after each level hold the progress as saved; the screenshots stay for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/DataDir.h"
#include "game/core/SaveData.h"

namespace {
namespace fs = std::filesystem;

fs::path BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Progress(const fs::path& dump) {
    const nlohmann::json d = nlohmann::json::parse(ReadFile(dump), nullptr, false);
    if (d.is_discarded() || !d.contains("game")) return nullptr;
    return d.at("game").at("progress");
}
}  // namespace

TEST(OpeningScript, BootIntroOfficeIntroAndThePrankPlayFromAnEmptyDataFolder) {
    const fs::path program = BuildDir() / "app" / "deskday";
    if (!fs::exists(program)) GTEST_SKIP() << "build the deskday target first: no " << program;
    const fs::path folder = BuildDir() / "opening-run";
    fs::remove_all(folder);
    fs::create_directories(folder);

    const std::string script = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/scripts/opening.play";
    const std::string command = "cd '" + folder.string() + "' && SDL_AUDIODRIVER=dummy '" + program.string() +
                                "' --headless --data-dir data --play '" + script + "' > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(folder / "run.log");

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
        const nlohmann::json p = Progress(folder / s.dump);
        ASSERT_FALSE(p.is_null()) << s.dump << " is missing\n" << ReadFile(folder / "run.log");
        EXPECT_EQ(p.at("PlayerName"), "Mia") << s.dump;
        EXPECT_EQ(p.at("CurrentLevel"), s.currentLevel) << s.dump;
        EXPECT_EQ(p.at("TotalLevelsPlayed"), s.levelsPlayed) << s.dump;
        EXPECT_EQ(p.at("SavagePAFillValue"), s.savage) << s.dump;
        EXPECT_EQ(p.at("GameCoins"), s.coins) << s.dump;
    }
    eng::DataDir::SetOverride(folder / "data");
    const std::optional<GameData> saved = SaveData::LoadData();
    eng::DataDir::SetOverride({});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerName, "Mia");
    EXPECT_EQ(saved->CurrentLevel, 3);
    EXPECT_EQ(saved->GameCoins, 500);
    for (const char* shot : {"opening_name_popup.png", "opening_office_intro.png", "opening_prank_result.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}
