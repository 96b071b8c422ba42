// A tool outside the project plays the game step by step: it runs the shipped program with
// `--play -`, asks for `dump -` after each step and decides the next one from what the dump shows,
// the way a test bot or a person at a terminal would. Here it plays a new player's opening from an
// empty data folder to the first level's result page and on into the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/PipedProgram.h"
#include "tests/support/ProgramRun.h"

namespace {
// An active object whose path is `path` or ends with "/" + `path`, as the play commands find one.
bool Shows(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump.at("objects")) {
        const std::string p = o.at("path");
        if (p == path || (p.size() > path.size() && p.ends_with("/" + path))) return true;
    }
    return false;
}

// What the driver does when it sees an object: the first rule whose object is active and that did
// not act just before wins (an answer still pulsing is not tapped again); a rule marked once acts
// only once in the run (the name is typed once).
struct Rule {
    const char* sees;
    std::vector<std::string> commands;
    bool once = false;
};
const std::vector<Rule> kOpeningRules = {
    {"IntroTimeLine/Canvas/EnterNamePopup", {"tap EnterNamePopup/NameField", "type Mia"}, true},
    {"Stage3/Option2", {"tap Stage3/Option2"}},
    {"Stage1/Option1", {"tap Stage1/Option1"}},
    {"Stage2/Option1", {"tap Stage2/Option1"}},
    {"OfficeIntro/Canvas/Answer1/Option1", {"tap OfficeIntro/Canvas/Answer1/Option1"}},
    {"OfficeIntro/Canvas/Answer2/Option1", {"tap OfficeIntro/Canvas/Answer2/Option1"}},
    {"SleepingPrank/Canvas/TapToStart", {"tap SleepingPrank/Canvas/TapToStart"}},
    {"ResultPage/Panel/Screen/NextButton", {"tap ResultPage/Panel/Screen/NextButton"}},
};
}  // namespace

TEST(OutsideDriver, PlaysTheOpeningStepByStepFromWhatEachDumpShows) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("outside-driver");
    PipedProgram program(run.Folder());
    ASSERT_TRUE(program.Started());

    std::vector<std::string> seen;  // the rules taken, in order
    int levelAfterResult = -1;
    for (int step = 0; step < 400 && levelAfterResult < 0; ++step) {
        ASSERT_TRUE(program.Send("frames 15")) << run.Log();
        const nlohmann::json dump = program.Dump();
        ASSERT_FALSE(dump.is_discarded()) << "no dump line at step " << step << "\n" << run.Log();
        for (const Rule& rule : kOpeningRules) {
            if (!Shows(dump, rule.sees) || (!seen.empty() && seen.back() == rule.sees)) continue;
            if (rule.once && std::find(seen.begin(), seen.end(), rule.sees) != seen.end()) continue;
            seen.push_back(rule.sees);
            for (const std::string& c : rule.commands) ASSERT_TRUE(program.Send(c));
            break;
        }
        if (!seen.empty() && seen.back() == std::string("ResultPage/Panel/Screen/NextButton")) {
            const nlohmann::json after = program.Dump();
            ASSERT_FALSE(after.is_discarded());
            if (!Shows(after, "ResultPage/Panel/Screen/NextButton"))
                levelAfterResult = after.at("game").at("progress").at("CurrentLevel");
        }
    }
    EXPECT_EQ(levelAfterResult, 3) << "the result page's next button led on to the third level";
    const std::vector<std::string> expected = {"Stage1/Option1",
                                               "Stage2/Option1",
                                               "IntroTimeLine/Canvas/EnterNamePopup",
                                               "Stage3/Option2",
                                               "OfficeIntro/Canvas/Answer1/Option1",
                                               "OfficeIntro/Canvas/Answer2/Option1",
                                               "SleepingPrank/Canvas/TapToStart",
                                               "Stage1/Option1",
                                               "Stage2/Option1",
                                               "ResultPage/Panel/Screen/NextButton"};
    EXPECT_EQ(seen, expected);
    ASSERT_TRUE(program.Send("quit"));
    EXPECT_EQ(program.Finish(), 0) << run.Log();
    const auto saved = run.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerName, "Mia");
    EXPECT_EQ(saved->CurrentLevel, 3);
}

TEST(OutsideDriver, ABadLineFailsTheRunWithOneLineAndExitCodeTwo) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("outside-driver-bad-line");
    PipedProgram program(run.Folder());
    ASSERT_TRUE(program.Send("frames 2"));
    const nlohmann::json dump = program.Dump();
    ASSERT_FALSE(dump.is_discarded()) << run.Log();
    EXPECT_EQ(dump.at("frame"), 2) << "the dump came after the two frames it followed, not at the stream's end";
    ASSERT_TRUE(program.Send("jump now"));
    EXPECT_EQ(program.Finish(), 2);
    EXPECT_NE(run.Log().find("standard input:3: unknown command \"jump\""), std::string::npos) << run.Log();
}
