// Stored files that are not regular files (a pipe, a link, a device, a folder): read without
// blocking and refused with one line, never replaced by a safe write; and what stands at the
// temporary file's name is moved aside.
#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "engine/store/StoreStatus.h"
#include "tests/engine/store/StoreTestKit.h"

using eng::ReadStatus;
using eng::SafeFile;
using eng::Settings;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> B(std::string_view s) { return {s.begin(), s.end()}; }

mode_t KindAt(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// What a hostile or unlucky folder can hold at a stored file's name.
struct Thing {
    const char* what;
    const char* says;
    // Makes it at `at`; `outside` is a regular file elsewhere a link may point at. False: cannot here.
    bool (*make)(const fs::path& at, const fs::path& outside);
};

const Thing kThings[] = {
    {"a named pipe", "a named pipe",
     [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0644) == 0; }},
    {"a link to a regular file", "a symbolic link",
     [](const fs::path& at, const fs::path& outside) { return ::symlink(outside.c_str(), at.c_str()) == 0; }},
    {"a dangling link", "a symbolic link",
     [](const fs::path& at, const fs::path& outside) {
         return ::symlink((outside.string() + ".none").c_str(), at.c_str()) == 0;
     }},
    {"a folder", "a folder", [](const fs::path& at, const fs::path&) { return fs::create_directory(at); }},
    // The node of /dev/null, made here: a device at the name (needs root).
    {"a device", "a device",
     [](const fs::path& at, const fs::path&) { return ::mknod(at.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; }},
};

const std::vector<uint8_t> kSomeoneElses = B("someone else's file");

// Makes the thing at `at`, beside a regular file `outside` a link may point at: what stands at `at`
// then, or 0 when it cannot be made here.
mode_t Place(const Thing& t, const fs::path& at, const fs::path& outside) {
    storetest::WriteAll(outside, kSomeoneElses);
    if (t.make(at, outside)) return KindAt(at);
    std::cout << "  (" << t.what << " cannot be made here: skipped)\n";
    return 0;
}

}  // namespace

TEST(NotAFile, IsReadWithoutBlockingRefusedWithOneLineAndNeverReplaced) {
    for (const Thing& t : kThings) {
        SCOPED_TRACE(t.what);
        storetest::TempDataDir dir;
        const fs::path outside = dir / "elsewhere";
        const fs::path file = dir / "Common.gamedata_1";
        const mode_t kind = Place(t, file, outside);
        if (kind == 0) continue;

        const eng::FileBytes read = SafeFile::Read(file, 1024);
        EXPECT_EQ(read.status, ReadStatus::NotAFile);
        EXPECT_NE(read.error.find(t.says), std::string::npos) << read.error;
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(SafeFile::Write(file, B("new bytes")));

        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u) << "said once for the three writes";
        EXPECT_TRUE(eng::Log::Contains("not a regular file, and is left as it is"));
        EXPECT_EQ(KindAt(file), kind) << "what stood there still does";
        EXPECT_EQ(storetest::ReadAll(outside), kSomeoneElses);
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "Common.gamedata_1.tmp")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "Common.gamedata_1.bak")));
    }
}

TEST(NotAFile, ADumpOrScreenshotTargetOutsideTheDataFolderIsRefusedEveryTime) {
    // A dump to a device node (such as /dev/full) must leave the node, not put a file in its place.
    for (const Thing& t : kThings) {
        SCOPED_TRACE(t.what);
        storetest::TempDataDir data;
        storetest::TempDataDir other;  // the data folder is now this one; `data` is elsewhere
        const fs::path outside = data / "elsewhere";
        const fs::path target = data / "state.json";
        const mode_t kind = Place(t, target, outside);
        if (kind == 0) continue;
        EXPECT_FALSE(SafeFile::Write(target, std::string_view("{}")));
        EXPECT_FALSE(SafeFile::WriteOutput(target, B("png")));
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 2u);
        EXPECT_FALSE(eng::StoreStatus::Failing()) << "not the game's own files";
        EXPECT_EQ(KindAt(target), kind);
        EXPECT_EQ(storetest::ReadAll(outside), kSomeoneElses);
    }
}

TEST(NotAFile, WhatStandsAtTheTemporaryNameIsMovedAside) {
    const struct {
        const char* what;
        bool (*make)(const fs::path& at, const fs::path& outside);
    } cases[] = {
        {"a leftover folder with a file in it",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
             std::ofstream(at / "inside") << "kept";
             return true;
         }},
        {"a link to a file elsewhere",
         [](const fs::path& at, const fs::path& outside) { return ::symlink(outside.c_str(), at.c_str()) == 0; }},
        {"a named pipe", [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0644) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storetest::TempDataDir dir;
        const fs::path outside = dir / "elsewhere";
        storetest::WriteAll(outside, kSomeoneElses);
        const fs::path file = dir / "settings.json";
        ASSERT_TRUE(c.make(dir / "settings.json.tmp", outside));
        const mode_t kind = KindAt(dir / "settings.json.tmp");

        ASSERT_TRUE(SafeFile::Write(file, B("{}")));
        EXPECT_EQ(storetest::ReadAll(file), B("{}"));
        EXPECT_EQ(storetest::ReadAll(outside), kSomeoneElses);
        EXPECT_EQ(KindAt(dir / "settings.json.tmp.stray-1"), kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "settings.json.tmp")));
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0u);
    }
    // A regular leftover is our own half-written file: it is simply replaced.
    storetest::TempDataDir dir;
    storetest::WriteAll(dir / "settings.json.tmp", B("half"));
    ASSERT_TRUE(SafeFile::Write(dir / "settings.json", B("{}")));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

TEST(NotAFile, APipeNamedLikeTheSettingsDoesNotHangTheStart) {
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
        storetest::TempDataDir dir;
        const fs::path file = dir / Settings::kFileName;
        if (withBackup) storetest::WriteAll(SafeFile::BackupPath(file), B(R"({"Sound": 0})"));
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);

        Settings s(file);
        EXPECT_EQ(s.GetInt("Sound", 1), withBackup ? 0 : 1);
        s.SetInt("Haptics", 0);  // kept in memory; the pipe stays
        EXPECT_EQ(s.GetInt("Haptics", 1), 0);
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
        EXPECT_TRUE(eng::Log::Contains("a named pipe, not a regular file"));
        EXPECT_EQ(KindAt(file), static_cast<mode_t>(S_IFIFO));
        EXPECT_FALSE(fs::exists(dir / "settings.json.bad-1")) << "a pipe is not ours to move";
    }
}
