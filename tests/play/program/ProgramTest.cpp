// The shipped program run from outside, as a player's shell or a CI job runs it: options and script
// numbers out of range, missing or broken scene content, a data folder that cannot be made, and a
// script's wait in a real window.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;

fs::path BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }
fs::path Program() { return BuildDir() / "app" / "deskday"; }
std::string Source(const std::string& below) { return std::string(DESKDAY_SOURCE_DIR) + "/" + below; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own under the build folder for one run, emptied first.
fs::path Folder(const std::string& name) {
    const fs::path folder = BuildDir() / "program-runs" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

struct Result {
    int code = -1;
    std::string output;  // stdout and stderr together
};

// Runs `arguments` (already quoted) in `folder` with `environment` before it.
Result RunProgram(const fs::path& folder, const std::string& arguments, const std::string& environment = {},
                  const std::string& prefix = {}) {
    const std::string command = "cd '" + folder.string() + "' && SDL_AUDIODRIVER=dummy " + environment + " " + prefix +
                                " '" + Program().string() + "' " + arguments + " > run.log 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "run.log")};
}

int LinesWith(const std::string& text, const std::string& part) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

nlohmann::json Dump(const fs::path& file) {
    const nlohmann::json d = nlohmann::json::parse(ReadFile(file), nullptr, false);
    return d.is_discarded() ? nlohmann::json() : d;
}

bool Shows(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump.at("objects")) {
        if (o.at("path") == path) return true;
    }
    return false;
}

class ShippedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Program())) GTEST_SKIP() << "build the deskday target first: no " << Program();
    }
};
}  // namespace

TEST_F(ShippedProgram, AFrameTimeOrCountOutOfRangeIsRefusedWithOneLineNamingTheOption) {
    const fs::path folder = Folder("options");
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
        const Result r = RunProgram(folder, std::string("--headless --data-dir data ") + c.arguments);
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_EQ(LinesWith(r.output, c.says), 1) << r.output;
        EXPECT_FALSE(fs::exists(folder / "data")) << "refused before the game starts";
    }
}

TEST_F(ShippedProgram, AScriptNumberOutOfRangeFailsTheRunBeforeTheGameStarts) {
    const fs::path folder = Folder("script-numbers");
    for (const char* line : {"frames 1e10", "wait nan", "wait inf"}) {
        SCOPED_TRACE(line);
        std::ofstream(folder / "odd.play") << "frames 2\n" << line << "\nquit\n";
        const Result r = RunProgram(folder, "--headless --data-dir data --play odd.play");
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_EQ(LinesWith(r.output, "odd.play:2:"), 1) << r.output;
    }
}

TEST_F(ShippedProgram, MissingOrBrokenSceneContentIsAnErrorAndFailsAHeadlessRun) {
    const fs::path folder = Folder("content");
    const fs::path noGame = folder / "no-game";
    fs::copy(Source("content"), noGame, fs::copy_options::recursive);
    fs::remove(noGame / "scenes" / "Game.json");
    const fs::path farIndex = folder / "far-index";
    fs::create_directories(farIndex / "scenes");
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
        fs::remove_all(folder / "data");
        const Result r = RunProgram(folder, "--headless --frames 240 --data-dir data",
                                    "DESKDAY_CONTENT_DIR='" + c.content.string() + "'");
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_EQ(LinesWith(r.output, c.says), 1) << r.output;
        EXPECT_GE(LinesWith(r.output, "[error]"), 1) << r.output;
    }
    const Result fine = RunProgram(folder, "--headless --frames 240 --data-dir data");
    EXPECT_EQ(fine.code, 0) << fine.output;
}

TEST_F(ShippedProgram, ADataFolderThatCannotBeMadeIsSaidOnceOnScreenAndTheGamePlaysOnFromMemory) {
    const fs::path folder = Folder("unwritable");
    const std::string dataDir = "/proc/deskday-data";
    const Result r = RunProgram(folder, "--headless --data-dir " + dataDir + " --play '" +
                                            Source("tests/play/scripts/unwritable_folder.play") + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(LinesWith(r.output, "[error] The data folder " + dataDir), 1) << "the one message\n" << r.output;
    EXPECT_EQ(LinesWith(r.output, "[error]"), 1) << r.output;
    EXPECT_EQ(LinesWith(r.output, "[warning]"), 0) << r.output;
    EXPECT_EQ(LinesWith(r.output, "progress was not kept"), 1) << r.output;

    const nlohmann::json start = Dump(folder / "unwritable_start.json");
    ASSERT_FALSE(start.is_null()) << r.output;
    EXPECT_TRUE(Shows(start, "StoreNotice/Strip/Title")) << "the notice is on screen";
    EXPECT_TRUE(Shows(start, "StoreNotice/Strip/OK"));
    const nlohmann::json closed = Dump(folder / "unwritable_notice_closed.json");
    ASSERT_FALSE(closed.is_null()) << r.output;
    EXPECT_FALSE(Shows(closed, "StoreNotice/Strip/Title")) << "OK closes it for the rest of the spell";
    // Not a silent loop: each level leads on, with the name kept, although nothing reaches the disk.
    const struct {
        const char* dump;
        int currentLevel;
    } steps[] = {{"unwritable_after_intro.json", 1}, {"unwritable_after_office_intro.json", 2}};
    for (const auto& s : steps) {
        const nlohmann::json d = Dump(folder / s.dump);
        ASSERT_FALSE(d.is_null()) << s.dump << "\n" << r.output;
        EXPECT_EQ(d.at("game").at("progress").at("CurrentLevel"), s.currentLevel) << s.dump;
        EXPECT_EQ(d.at("game").at("progress").at("PlayerName"), "Mia") << s.dump;
    }
}

TEST_F(ShippedProgram, InAWindowWaitTakesTwoSecondsOfRealTime) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run: no virtual display";
    const fs::path folder = Folder("window-wait");
    const auto started = std::chrono::steady_clock::now();
    const Result r =
        RunProgram(folder, "--data-dir data --play '" + Source("tests/play/scripts/wait_two_seconds.play") + "'",
                   "ASAN_OPTIONS=detect_leaks=0", "xvfb-run -a");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json before = Dump(folder / "wait_before.json");
    const nlohmann::json after = Dump(folder / "wait_after.json");
    ASSERT_FALSE(before.is_null() || after.is_null()) << r.output;
    const double waited = after.at("realTime").get<double>() - before.at("realTime").get<double>();
    const int64_t frames = after.at("frame").get<int64_t>() - before.at("frame").get<int64_t>();
    ASSERT_GT(frames, 0);
    // Within one frame of two seconds: the frames are as long as the window makes them.
    EXPECT_NEAR(waited, 2.0, std::max(0.05, 2.0 * waited / static_cast<double>(frames))) << frames << " frames";
    EXPECT_GE(wall, 2.0);
}
