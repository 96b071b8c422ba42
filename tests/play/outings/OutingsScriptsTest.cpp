// The shipped program plays each laptop and outing level's script headless from a fresh data
// folder holding a save at the level's position (the walk already done), through the result page
// to the next position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/ProgramRun.h"

namespace {
struct Script {
    const char* file;
    int position;
    int nextLevelNo;  // the asset the next position loads; 0: past the order's end, the story map
    std::vector<const char*> shots;
    int nextPosition = 0;  // when the next position is a trivia one, the one after it; else 0
};

const Script kScripts[] = {
    {"flights.play", 7, 57, {"laptop_card_reader.png", "laptop_keyboard.png"}},
    {"cinema.play", 21, 98, {}},
    {"restaurant.play", 26, 60, {}},
    {"hike.play", 31, 29, {}, 33},
    {"hospital.play", 61, 120, {}},
    {"beach.play", 64, 115, {}},
    {"restaurant_daughter.play", 85, 53, {}},
    {"drunk_night.play", 94, 105, {"drunk_drive.png"}},
    {"drunk_night_steered.play", 118, 106, {}},
    {"drunk_story.play", 119, 94, {}},
    {"car_drive.play", 124, 0, {"car_drive_hud.png"}},
    {"cinema_closet_walk.play", 121, 111, {}},
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.file; }
}  // namespace

class OutingsScripts : public testing::TestWithParam<Script> {};

TEST_P(OutingsScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const Script& s = GetParam();
    const ProgramRun run(std::string("outings-") + s.file, outings::SaveAt(s.position));
    EXPECT_EQ(run.Play(s.file), 0) << run.Log();
    EXPECT_EQ(run.Log().find("not set in the level asset"), std::string::npos) << "the level asset sets every field";
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, s.nextPosition ? s.nextPosition : s.position + 1)
        << "the next level's position is saved";
    const std::string dump = std::string(s.file).substr(0, std::string(s.file).size() - 5) + "_next_level.json";
    const nlohmann::json state = run.Dump(dump);
    ASSERT_FALSE(state.is_discarded()) << "no state dump";
    if (s.nextLevelNo == 0) {
        EXPECT_TRUE(state.at("game").at("progress").at("ShowDirectStory").get<bool>()) << "the story map opens next";
    } else {
        EXPECT_TRUE(run.LevelStarted(state, s.nextLevelNo)) << run.Log();
    }
}

INSTANTIATE_TEST_SUITE_P(Outings, OutingsScripts, testing::ValuesIn(kScripts), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.size() - 5);
    return name + "_" + std::to_string(info.param.position);
});
