// The shipped program plays each interview and staff level's script headless from a fresh data
// folder holding a save at the level's position (its walk done): through the answers to the result
// page and on to the next level's start. The screenshots stay in the folders for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/play/interviews/InterviewPlay.h"
#include "tests/support/ProgramRun.h"

namespace {
struct Script {
    const char* name;
    int position;
    std::vector<int> next;  // the next level number, or the one after a trivia position it skips
    std::vector<const char*> shots;
};

// Named by its script in test listings.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

// One test per script, so the runs go in parallel under ctest.
class InterviewScripts : public testing::TestWithParam<Script> {};
}  // namespace

TEST_P(InterviewScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const Script& s = GetParam();
    const ProgramRun run(std::string(s.name) + "-run", interviewplay::SaveAt(s.position));
    EXPECT_EQ(run.Play(std::string(s.name) + ".play"), 0) << run.Log();
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    EXPECT_TRUE(std::filesystem::exists(run.Folder() / (std::string(s.name) + "_result.png")));
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_GE(saved->CurrentLevel, s.position + 1) << "the next level's position is saved";

    const nlohmann::json dump = run.Dump(std::string(s.name) + "_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    const nlohmann::json& made = dump.at("game").at("level");
    const int level = made.is_number() ? made.get<int>() : -1;
    const bool expected = std::any_of(s.next.begin(), s.next.end(), [&](int n) { return run.LevelStarted(dump, n); });
    EXPECT_TRUE(expected) << "level " << level << "\n" << run.Log();
}

INSTANTIATE_TEST_SUITE_P(EachLevel, InterviewScripts,
                         testing::Values(Script{"job_interview", 60, {55}, {"job_interview_call.png"}},
                                         Script{"job_interview_dance", 95, {31}, {"interview_dance.png"}},
                                         Script{"interview_bob", 15, {69, 13}, {"interview_question.png"}},
                                         Script{"interview_lora", 53, {74, 14}, {}},
                                         Script{"interview_joe", 82, {78, 24}, {}},
                                         Script{"interview_edward", 105, {103}, {}},
                                         Script{"staff_promote", 99, {56}, {"staff_promote_pair.png"}},
                                         Script{"staff_fire", 109, {86}, {"staff_fire_pair.png"}}),
                         [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
