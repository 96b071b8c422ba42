// The shipped program plays the chore levels' scripts headless, each from a fresh data folder with a
// save at the level's position (its walk walked): each level to its result page and on to the next
// position. The screenshots stay in the folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/play/office/ChorePlay.h"
#include "tests/support/ProgramRun.h"

namespace {
struct ChoreRun {
    const char* script;
    int position;
    const char* name;
    const char* shot;
    int next;  // the next level's position (24 is a trivia position, skipped)
};
const ChoreRun kRuns[] = {
    {"paint_wall_a.play", 14, "paint_wall_a", "paint_wall_half.png", 15},
    {"make_sandwich.play", 18, "sandwich", "sandwich_stack.png", 19},
    {"clean_computer.play", 23, "clean_computer", "clean_computer_done.png", 25},
    {"pack_boxes.play", 37, "pack_boxes", "taped_boxes.png", 38},
    {"task_board.play", 44, "task_board", "task_board.png", 45},
    {"paint_wall_b.play", 113, "paint_wall_b", "paint_wall_b_done.png", 114},
};

void PrintTo(const ChoreRun& r, std::ostream* os) { *os << r.script; }

class ChoreScripts : public testing::TestWithParam<ChoreRun> {};
}  // namespace

// One test a script, so the runs go side by side.
TEST_P(ChoreScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ChoreRun& r = GetParam();
    const ProgramRun run(r.name, choreplay::Walked(r.position));
    EXPECT_EQ(run.Play(r.script), 0) << run.Log();
    EXPECT_TRUE(std::filesystem::exists(run.Folder() / r.shot));
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, r.next);
    const nlohmann::json dump = run.Dump(std::string(r.name) + "_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_EQ(dump.at("game").at("progress").at("CurrentLevel"), r.next);
}

INSTANTIATE_TEST_SUITE_P(EachChore, ChoreScripts, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ChoreRun>& info) { return std::string(info.param.name); });
