// The shipped program plays each story level's script headless from a fresh data folder holding a
// save at the level's position in its chapter (its walk done, the story map not due): to the result
// page and on to the next level's start. The screenshots stay in the folders for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/play/storyline/StoryPlay.h"
#include "tests/support/ProgramRun.h"

namespace {
struct Script {
    const char* name;
    int position;
    int boss;   // the save's boss before the level
    int saved;  // the position the result page saves
    int next;   // the next level's number
    std::vector<const char*> shots;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

// One test per script, so ctest plays them in parallel.
class StoryScripts : public testing::TestWithParam<Script> {};
}  // namespace

TEST_P(StoryScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const Script& s = GetParam();
    const ProgramRun run(std::string(s.name) + "-run", storyplay::SaveAt(s.position, s.boss));
    EXPECT_EQ(run.Play(std::string(s.name) + ".play"), 0) << run.Log();
    for (const char* shot : s.shots) EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, s.saved) << "the next level's position is saved";

    const nlohmann::json dump = run.Dump(std::string(s.name) + "_next_level.json");
    ASSERT_FALSE(dump.is_discarded()) << "no state dump";
    EXPECT_TRUE(run.LevelStarted(dump, s.next)) << run.Log();
}

INSTANTIATE_TEST_SUITE_P(
    EachLevel, StoryScripts,
    testing::Values(Script{"new_manager", 34, 4, 35, 61, {"new_manager_walk.png", "new_manager_result.png"}},
                    Script{"kiss_or_slap", 41, 5, 42, 25, {"kiss_or_slap_question.png", "story_answer.png"}},
                    Script{"two_options_cup", 42, 5, 43, 45, {"two_option_question.png"}},
                    Script{"sneak_a_kiss", 51, 5, 52, 34, {"kiss_meter.png", "sneak_a_kiss_result.png"}},
                    Script{"manager_kissing", 52, 5, 53, 35, {"manager_kissing_result.png"}},
                    Script{"coffee_wall", 56, 5, 57, 46, {"coffee_painting.png", "coffee_wall_result.png"}},
                    Script{"two_options_pool", 59, 5, 60, 47, {"two_options_pool_result.png"}},
                    Script{"date_with_manager", 62, 5, 64, 81, {"date_with_manager_result.png"}},
                    Script{"third_boss", 65, 4, 66, 44, {"third_boss_result.png"}},
                    Script{"boss_kissing", 88, 4, 89, 64, {"boss_kissing_result.png"}},
                    Script{"becomes_boss", 97, 4, 98, 23, {"becomes_boss_result.png"}},
                    Script{"two_options_day_off", 108, 5, 109, 85, {"two_options_day_off_result.png"}},
                    Script{"two_options_client", 122, 5, 123, 123, {"two_options_client_result.png"}},
                    Script{"two_options_spilt", 123, 5, 124, 124, {"two_options_spilt_result.png"}}),
    [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
