// A data folder that cannot be written (a full disk, a folder that cannot be made, a folder where
// nothing can be written): said once, however many writes fail, until a write succeeds again.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "engine/store/DataDir.h"
#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "engine/store/StoreStatus.h"
#include "tests/engine/store/StoreTestKit.h"

using eng::StoreStatus;
namespace fs = std::filesystem;

namespace {

// 8192 bytes, well over the 1000-byte limit that the full-disk blocks set.
std::string Big() { return std::string(8192, 'x'); }

size_t Errors() { return eng::Log::Count(eng::LogLevel::Error); }

}  // namespace

TEST(StoreStatus, AFullDiskIsSaidOnceUntilAWriteSucceedsAgain) {
    storetest::TempDataDir dir;
    // Fetched after TempDataDir has set the folder, so the settings file lies inside the
    // throw-away folder.
    eng::Settings& settings = eng::Settings::Main();
    {
        storetest::FullDisk full(1000);
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(eng::SafeFile::Write(dir / "Common.gamedata_1", std::string_view(Big())));
            // The counter makes each value differ from the one before, so no round can pass as an
            // unchanged setting.
            settings.SetString("Filler", Big() + std::to_string(i));
        }
        EXPECT_EQ(Errors(), 1u) << "twenty saves and twenty settings, one line";
        EXPECT_TRUE(StoreStatus::Failing());
        // A spell is a run of failures and not a single one: forty failed writes still count as
        // one.
        EXPECT_EQ(StoreStatus::Spell(), 1);
        // The text still names the save file, although the settings were the last to fail.
        EXPECT_NE(StoreStatus::Problem().find("Common.gamedata_1"), std::string::npos) << StoreStatus::Problem();
        // Lifted by hand because the recovery is checked inside this block; the destructor then
        // finds the limit already lifted and does nothing.
        full.Lift();
        // The settings file is still failing until it is written whole again.
        EXPECT_TRUE(eng::SafeFile::Write(dir / "Common.gamedata_1", std::string_view("save")));
        // Failures are tracked by path, so the successful save clears its own entry and leaves
        // that of the settings.
        EXPECT_TRUE(StoreStatus::Failing());
        // Replacing the long filler makes the settings small again, and storing them clears the
        // last failure.
        settings.SetString("Filler", "short");
    }
    EXPECT_FALSE(StoreStatus::Failing());
    EXPECT_TRUE(eng::Log::Contains("works again"));
    {
        storetest::FullDisk full(1000);
        EXPECT_FALSE(eng::SafeFile::Write(dir / "Common.gamedata_1", std::string_view(Big())));
    }
    EXPECT_EQ(Errors(), 2u) << "a new spell is said again";
    EXPECT_EQ(StoreStatus::Spell(), 2);
}

TEST(StoreStatus, AFolderThatCannotBeMadeOrWrittenIsSaidOnceAtTheStart) {
    storetest::TempDataDir base;
    // A plain file in the place of a parent folder makes it impossible to create anything below
    // it.
    std::ofstream(base / "a-file") << "in the way";
    const bool root = ::geteuid() == 0;
    fs::create_directory(base / "locked");
    // Read and execute without write: the owner can list and enter the folder but cannot add files
    // to it.
    fs::permissions(base / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const struct {
        const char* what;
        fs::path folder;
        const char* says;
    } cases[] = {
        {"a folder under a file", base / "a-file/data", "cannot create it"},
        {"a folder under /proc", "/proc/deskday-data", "cannot create it"},
        // Root writes through permission bits; sysfs refuses new files even to root.
        {"a folder where nothing can be written", root ? fs::path("/sys/kernel") : base / "locked", "cannot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the single error expected below cannot be one left from the
        // case before.
        eng::Log::Clear();
        // Changing the folder also resets the failure state; otherwise the spell of the previous
        // case would keep this one silent.
        eng::DataDir::SetOverride(c.folder);
        eng::DataDir::Prepare();
        eng::Settings::Main().SetInt("Sound", 0);
        for (int i = 0; i < 10; ++i) eng::SafeFile::Write(c.folder / "Common.gamedata_1", std::string_view("save"));
        EXPECT_EQ(Errors(), 1u) << (eng::Log::Entries().empty() ? "" : eng::Log::Entries().back().text);
        ASSERT_TRUE(StoreStatus::Failing());
        std::string line = StoreStatus::Problem();
        // Lower-cased so that a sentence starting with "Cannot" matches too. The cast matters
        // because tolower is undefined for negative char values.
        for (char& ch : line) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        // The default of 1 differs from the stored 0, so a lost value could not pass for a kept
        // one.
        EXPECT_EQ(eng::Settings::Main().GetInt("Sound", 1), 0) << "the game plays on from memory";
    }
    fs::permissions(base / "locked", fs::perms::owner_all);
    eng::DataDir::SetOverride(base.Path());
    EXPECT_FALSE(StoreStatus::Failing()) << "a new data folder starts afresh";
}

TEST(StoreStatus, AFolderNamedWithATrailingSlashIsClearedByAWriteInIt) {
    storetest::TempDataDir base;
    // The slash gives the path an empty last part. The parent of "data/settings.json" is "data",
    // which does not compare equal to "data/" as a path, so the two spellings have to be matched
    // for the failure to clear.
    const fs::path folder = base / "data/";
    eng::DataDir::SetOverride(folder);
    // Reported against the folder itself, not a file, so a successful write of some file inside it
    // has to clear it.
    StoreStatus::Failed(folder, "The data folder cannot be used (a test)");
    ASSERT_TRUE(StoreStatus::Failing());
    ASSERT_TRUE(eng::SafeFile::Write(eng::DataDir::Path() / "settings.json", std::string_view("{}")));
    EXPECT_FALSE(StoreStatus::Failing());
}
