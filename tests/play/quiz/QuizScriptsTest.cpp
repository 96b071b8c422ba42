// The shipped program plays each quiz and party level's script headless from a fresh data folder
// holding a save at the level's position (its walk done): to the result page and on to the next
// level's start. The screenshots stay in the folders for a person to look at.
#include <gtest/gtest.h>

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
    int next;  // the next position's level number
    std::vector<const char*> shots;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

// One test per script, so ctest plays them in parallel.
class QuizScripts : public testing::TestWithParam<Script> {};
}  // namespace

TEST_P(QuizScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const Script& s = GetParam();
    const ProgramRun run(std::string(s.name) + "-run", interviewplay::SaveAt(s.position));
    EXPECT_EQ(run.Play(std::string(s.name) + ".play"), 0) << run.Log();
    const std::string played = run.Log().substr(0, run.Log().find("Analytics_LevelComplete"));
    EXPECT_EQ(played.find("not set in the level asset"), std::string::npos) << "the level asset sets every field";
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, s.position + 1) << "the next level's position is saved";

    const nlohmann::json dump = run.Dump(std::string(s.name) + "_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_TRUE(run.LevelStarted(dump, s.next)) << run.Log();
    // The flying bubble is up during play; a script's taps must never land on it or its offer.
    for (const std::string call : dump.at("serviceCalls"))
        EXPECT_EQ(call.find("ShowRewarded("), std::string::npos) << "a rewarded video was asked for: " << call;
}

INSTANTIATE_TEST_SUITE_P(
    EachLevel, QuizScripts,
    testing::Values(Script{"truth_or_dare", 79, 38, {"truth_or_dare_stay_or_go.png", "truth_or_dare_result.png"}},
                    Script{"match_the_following", 48, 119, {"match_ropes.png", "match_result.png"}},
                    Script{"memory_cards", 116, 92, {"memory_board2.png", "memory_result.png"}}),
    [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
