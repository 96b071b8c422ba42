// The shipped program plays each office service level's script headless from a fresh data folder
// holding a save at the level's position (walk levels with the walk already done), through the
// result page to the next position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
struct Script {
    const char* file;
    int position;
    int nextLevelNo;  // the asset the next position loads
    std::vector<const char*> shots;
    int nextPosition = 0;  // 0: the position after; else past a trivia position's skip
};

const Script kScripts[] = {
    {"coffee.play", 5, 4, {"coffee_spill.png"}},
    {"comments_a.play", 9, 125, {"comment.png"}},
    {"reviews.play", 27, 110, {"review_phone.png"}},
    {"dating.play", 29, 99, {"dating_profile.png"}},
    {"customers_dog.play", 33, 118, {"customer.png"}},
    {"comments_b.play", 35, 80, {}},
    {"customers.play", 43, 100, {}},
    {"comments_boss.play", 98, 122, {}},
    {"reviews_boss.play", 101, 36, {}},
    {"monitor_a.play", 106, 65, {"monitored_employee.png"}},
    {"reviews_boss_story.play", 112, 89, {}},
    {"monitor_b.play", 120, 95, {}},
    // The search, catch and desk levels.
    {"search_envelope.play", 3, 10, {"search_office.png", "search_envelope.png"}, 5},
    {"desk_clear_out.play", 6, 6, {"desk_throw.png"}},
    {"search_counter.play", 12, 96, {"search_store_room.png"}},
    {"find_boss.play", 20, 16, {"find_boss_walk.png"}},
    {"find_laptop.play", 49, 50, {}},
    {"office_clean.play", 81, 20, {}},
    {"desk_clear_out_stripped.play", 90, 17, {}},
    {"aim_sleepers_a.play", 104, 116, {"aim_hold.png"}},
    {"catch_sleepers.play", 111, 88, {"catch_close_up.png"}},
    {"aim_sleepers_b.play", 117, 93, {}},
    {"desk_clear_out_boss.play", 115, 104, {}},
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.file; }
}  // namespace

class OfficeScripts : public testing::TestWithParam<Script> {};

// One test per script, so the runs go side by side.
TEST_P(OfficeScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const Script& s = GetParam();
    GameData save = PlayHarness::SaveAt(s.position);
    save.MidPathCompleted = true;
    const ProgramRun run(std::string("office-") + s.file, save);
    EXPECT_EQ(run.Play(s.file), 0) << run.Log();
    // Up to the level's end: the next level's own asset is its test's business.
    const std::string played = run.Log().substr(0, run.Log().find("Analytics_LevelComplete"));
    EXPECT_EQ(played.find("not set in the level asset"), std::string::npos) << "the level asset sets every field";
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, s.nextPosition ? s.nextPosition : s.position + 1)
        << "the next level's position is saved";
    // The next scene started there: its level is made, or, while that asset is missing, its
    // start says so.
    const std::string dump = std::string(s.file).substr(0, std::string(s.file).size() - 5) + "_next_level.json";
    const nlohmann::json state = run.Dump(dump);
    ASSERT_FALSE(state.is_discarded()) << "no state dump";
    EXPECT_TRUE(run.LevelStarted(state, s.nextLevelNo)) << run.Log();
}

INSTANTIATE_TEST_SUITE_P(Office, OfficeScripts, testing::ValuesIn(kScripts), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.size() - 5);
    return name + "_" + std::to_string(info.param.position);
});
