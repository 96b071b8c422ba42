// The shipped program run from outside, as a player's shell or a CI job runs it: options and script
// numbers out of range, missing or broken scene content, a data folder that cannot be made, and a
// script's wait in a real window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;

// Starts the built program as a child process and judges it from outside, by its exit code, its
// log lines and the state dumps it leaves. ProgramRun supplies a folder and the command line; a
// test calls Run first, and only then reads Log or Dump, which hold the result of that run. The
// expected codes differ by cause: 2 for a refused option or script, 1 for scene content that
// fails, 0 for a run that passes. Source builds paths into the source tree, for the content to
// copy and the scripts to play.
std::string Source(const std::string& below) { return std::string(DESKDAY_SOURCE_DIR) + "/" + below; }

// Counts lines, not occurrences: a line holding the part twice adds 1, and empty text gives 0.
// Expecting exactly 1 therefore proves both that a message came and that it was not repeated.
int LinesWith(const std::string& text, const std::string& part) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// The path must match in full. A dump without "objects", or an object without "path", makes at()
// throw, so a malformed dump fails the test and does not pass for a hidden object.
bool Shows(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump.at("objects")) {
        if (o.at("path") == path) return true;
    }
    return false;
}

class ShippedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so a tree without the built
        // program reports skipped tests and not a row of failures.
        if (!fs::exists(ProgramRun::Program()))
            GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    }
};
}  // namespace

TEST_F(ShippedProgram, AFrameTimeOrCountOutOfRangeIsRefusedWithOneLineNamingTheOption) {
    const ProgramRun run("program-options");
    // The first case checks the whole message with the quoted value, the others only its start.
    // Each value reaches a different edge: nan fails both a below and an above comparison, 1e-300
    // is positive yet under 0.0001, and 0x1p-4 is 0.0625, inside the range, so it is refused for
    // its spelling.
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--fixed-dt nan", "--fixed-dt takes seconds from 0.0001 to 1, not \"nan\""},
        {"--fixed-dt inf", "--fixed-dt takes seconds"},
        {"--fixed-dt -inf", "--fixed-dt takes seconds"},
        {"--fixed-dt 0", "--fixed-dt takes seconds"},
        {"--fixed-dt -0.1", "--fixed-dt takes seconds"},
        {"--fixed-dt 1e-300", "--fixed-dt takes seconds"},
        {"--fixed-dt 2", "--fixed-dt takes seconds"},
        {"--fixed-dt 0x1p-4", "--fixed-dt takes seconds"},
        {"--frames 1e10", "--frames takes a whole number"},
        {"--frames 99999999999", "--frames takes a whole number"},
        {"--frames -1", "--frames takes a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run.Run(std::string("--headless --data-dir fresh ") + c.arguments), 2) << run.Log();
        EXPECT_EQ(LinesWith(run.Log(), c.says), 1) << run.Log();
        // The option names a relative folder, so this check relies on the program running inside
        // the run's own folder. As no case may create it, one check stays valid for the cases
        // after it.
        EXPECT_FALSE(fs::exists(run.Folder() / "fresh")) << "refused before the game starts";
    }
}

TEST_F(ShippedProgram, AScriptNumberOutOfRangeFailsTheRunBeforeTheGameStarts) {
    const ProgramRun run("program-script-numbers");
    for (const char* line : {"frames 1e10", "wait nan", "wait inf"}) {
        SCOPED_TRACE(line);
        std::ofstream(run.Folder() / "odd.play") << "frames 2\n" << line << "\nquit\n";
        EXPECT_EQ(run.Run("--headless --data-dir data --play odd.play"), 2) << run.Log();
        EXPECT_EQ(LinesWith(run.Log(), "odd.play:2:"), 1) << run.Log();
    }
}

TEST_F(ShippedProgram, MissingOrBrokenSceneContentIsAnErrorAndFailsAHeadlessRun) {
    const ProgramRun run("program-content");
    const fs::path folder = run.Folder();
    const fs::path noGame = folder / "no-game";
    // Works on a copy, so that removing the scene file leaves the source content whole for the
    // other cases and tests.
    fs::copy(Source("content"), noGame, fs::copy_options::recursive);
    fs::remove(noGame / "scenes" / "Game.json");
    const fs::path farIndex = folder / "far-index";
    fs::create_directories(farIndex / "scenes");
    // 4294967296 is 2 to the power 32 and would wrap to 0, a valid index, if cut to 32 bits. The
    // expected message quotes the full number, so the range check has to come before any
    // narrowing.
    std::ofstream(farIndex / "scenes" / "index.json") << R"([{"index": 4294967296, "name": "Boot"}])";
    const struct {
        const char* what;
        fs::path content;
        const char* says;
    } cases[] = {
        {"no Game.json", noGame, "scene \"Game\" has no file"},
        {"no content folder", folder / "none", "no scene index"},
        {"a scene index out of range", farIndex, "[0].index: 4294967296 is outside 0 to 9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what an earlier case saved, so each case starts without data. In the first round
        // there is nothing to remove, which remove_all accepts.
        fs::remove_all(folder / "data");
        // The single quotes keep a content path with spaces in one piece on the shell's command
        // line.
        EXPECT_EQ(
            run.Run("--headless --frames 240 --data-dir data", "DESKDAY_CONTENT_DIR='" + c.content.string() + "'"), 1)
            << run.Log();
        EXPECT_EQ(LinesWith(run.Log(), c.says), 1) << run.Log();
    }
    // The control run: the same command without the content override must pass, so the failures
    // above come from the content and not from the options.
    EXPECT_EQ(run.Run("--headless --frames 240 --data-dir data"), 0) << run.Log();
}

TEST_F(ShippedProgram, ADataFolderThatCannotBeMadeIsSaidOnceOnScreenAndTheGamePlaysOnFromMemory) {
    const ProgramRun run("program-unwritable");
    // Linux refuses new folders under /proc even to root, so the case also holds in a container
    // where the tests run as root and permission bits would not stop them.
    const std::string dataDir = "/proc/deskday-data";
    const std::string script = Source("tests/play/scripts/unwritable_folder.play");
    ASSERT_EQ(run.Run("--headless --data-dir " + dataDir + " --play '" + script + "'"), 0) << run.Log();
    const std::string output = run.Log();
    EXPECT_EQ(LinesWith(output, "[error] The data folder " + dataDir), 1) << "the one message\n" << output;
    // The line before counts the folder message, this one all error lines. Both being 1 means the
    // folder message is the only error.
    EXPECT_EQ(LinesWith(output, "[error]"), 1) << output;
    EXPECT_EQ(LinesWith(output, "[warning]"), 0) << output;
    EXPECT_EQ(LinesWith(output, "progress was not kept"), 1) << output;

    const nlohmann::json start = run.Dump("unwritable_start.json");
    ASSERT_TRUE(start.is_object()) << output;
    EXPECT_TRUE(Shows(start, "StoreNotice/Strip/Title")) << "the notice is on screen";
    EXPECT_TRUE(Shows(start, "StoreNotice/Strip/OK"));
    const nlohmann::json closed = run.Dump("unwritable_notice_closed.json");
    ASSERT_TRUE(closed.is_object()) << output;
    EXPECT_FALSE(Shows(closed, "StoreNotice/Strip/Title")) << "OK closes it for the rest of the spell";
    // Not a silent loop: each level leads on, with the name kept, although nothing reaches the disk.
    const struct {
        const char* dump;
        int currentLevel;
    } steps[] = {{"unwritable_after_intro.json", 1}, {"unwritable_after_office_intro.json", 2}};
    for (const auto& s : steps) {
        const nlohmann::json d = run.Dump(s.dump);
        ASSERT_TRUE(d.is_object()) << s.dump << "\n" << output;
        // CurrentLevel goes from 1 to 2 between the two dumps of one run, so progress is carried
        // in memory across levels.
        EXPECT_EQ(d.at("game").at("progress").at("CurrentLevel"), s.currentLevel) << s.dump;
        EXPECT_EQ(d.at("game").at("progress").at("PlayerName"), "Mia") << s.dump;
    }
}

TEST_F(ShippedProgram, InAWindowWaitTakesTwoSecondsOfRealTime) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run: no virtual display";
    const ProgramRun run("program-window-wait");
    const std::string script = Source("tests/play/scripts/wait_two_seconds.play");
    // A steady clock, because a change of the system time during the run would distort the
    // measured span.
    const auto started = std::chrono::steady_clock::now();
    // Without --headless the program opens a real window, here on the virtual display xvfb-run
    // provides; -a lets it pick a free display number, so parallel runs do not collide. Leak
    // detection is off for this run, so leak reports cannot change the exit code.
    const int code = run.Run("--data-dir data --play '" + script + "'", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run -a");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(code, 0) << run.Log();
    const nlohmann::json before = run.Dump("wait_before.json");
    const nlohmann::json after = run.Dump("wait_after.json");
    ASSERT_TRUE(before.is_object() && after.is_object()) << run.Log();
    const double waited = after.at("realTime").get<double>() - before.at("realTime").get<double>();
    // Gives the average frame length for the tolerance below, which is two such frames but at
    // least 0.05 s. With 120 frames in 2 s, two frames are 0.033 s and the floor of 0.05 applies;
    // with 20 frames the tolerance is 0.2 s.
    const int64_t frames = after.at("frame").get<int64_t>() - before.at("frame").get<int64_t>();
    ASSERT_GT(frames, 0);
    // Within one frame of two seconds: the frames are as long as the window makes them.
    EXPECT_NEAR(waited, 2.0, std::max(0.05, 2.0 * waited / static_cast<double>(frames))) << frames << " frames";
    // Only a lower bound: the wall time also holds the start and end of the program and of the
    // virtual display.
    EXPECT_GE(wall, 2.0);
}
