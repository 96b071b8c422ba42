// Safe whole-file writes: the old bytes survive a failed write, the replaced file becomes the backup,
// and bad files are set aside under names that never clash.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/store/SafeFile.h"
#include "tests/engine/store/StoreTestKit.h"

using eng::SafeFile;

namespace {

// Copies each character into one byte with no terminating zero, so sizes in these tests equal the
// text lengths.
std::vector<uint8_t> B(std::string_view s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(SafeFile, WritesReplaceWholeAndKeepThePreviousAsBackup) {
    storetest::TempDataDir dir;
    const auto file = dir / "sub/folder/save";  // folders are made on demand

    ASSERT_TRUE(SafeFile::Write(file, B("a much longer first version")));
    // The first write has no earlier file to keep, so a backup appearing here would be made from
    // nothing.
    EXPECT_FALSE(SafeFile::Exists(SafeFile::BackupPath(file)));
    ASSERT_TRUE(SafeFile::Write(file, B("short")));

    EXPECT_EQ(SafeFile::Read(file, 1024).bytes, B("short"));  // no trailing bytes of the longer one
    EXPECT_EQ(SafeFile::Read(SafeFile::BackupPath(file), 1024).bytes, B("a much longer first version"));
    // The listing does not descend, so only the top folder shows here; the loop below looks inside
    // it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"sub"});
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir / "sub/folder")) names.push_back(e.path().filename());
    // Directory iteration gives names in no set order, so they are sorted before being compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"save", "save.bak"}));  // no temporary left behind
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

TEST(SafeFile, TheSameBytesAgainLeaveTheFileAndItsBackupAsTheyAre) {
    storetest::TempDataDir dir;
    const auto file = dir / "save";
    ASSERT_TRUE(SafeFile::Write(file, B("first")));
    ASSERT_TRUE(SafeFile::Write(file, B("kept!")));
    // The inode number tells one file from another even when path and content agree, so an equal
    // number afterwards shows that the file was not swapped for a fresh copy.
    const auto inode = [](const std::filesystem::path& p) {
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode(file);
    {
        storetest::FullDisk limit(0);  // any real write would fail now
        // With the limit at zero bytes, this can succeed only by finding the content unchanged and
        // writing nothing.
        EXPECT_TRUE(SafeFile::Write(file, B("kept!")));
        EXPECT_FALSE(SafeFile::Write(file, B("other")));  // the same size is not the same bytes
    }
    // The limit ended with the block above, which lets the last write in this test succeed.
    EXPECT_EQ(inode(file), before);
    EXPECT_EQ(SafeFile::Read(file, 1024).bytes, B("kept!"));
    // Had the repeated write counted as a new version, the backup would now hold "kept!" and the
    // older "first" would be lost.
    EXPECT_EQ(SafeFile::Read(SafeFile::BackupPath(file), 1024).bytes, B("first"));
    ASSERT_TRUE(SafeFile::Write(file, B("other")));
    EXPECT_EQ(SafeFile::Read(SafeFile::BackupPath(file), 1024).bytes, B("kept!"));
}

TEST(SafeFile, AWriteThatFailsHalfWayLeavesTheOldFile) {
    storetest::TempDataDir dir;
    const auto file = dir / "save";
    ASSERT_TRUE(SafeFile::Write(file, B("old")));
    {
        // The limit of 100 bytes is below the 4096 to be written, so the write can start and then
        // fail with part of the data already out.
        storetest::FullDisk limit(100);
        EXPECT_FALSE(SafeFile::Write(file, std::vector<uint8_t>(4096, 'n')));
    }
    EXPECT_EQ(SafeFile::Read(file, 1024).bytes, B("old"));
    // The partly written temporary must be removed as well, not just left unused.
    EXPECT_FALSE(SafeFile::Exists(dir / "save.tmp"));
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(eng::Log::Contains("the previous file is kept"));
}

TEST(SafeFile, ReadTellsMissingFromTooLargeFromUnreadable) {
    storetest::TempDataDir dir;
    EXPECT_EQ(SafeFile::Read(dir / "none", 10).status, eng::ReadStatus::Missing);
    storetest::WriteAll(dir / "big", std::vector<uint8_t>(11, 'x'));
    EXPECT_EQ(SafeFile::Read(dir / "big", 10).status, eng::ReadStatus::TooLarge);
    // The size limit is inclusive: 11 bytes are refused at a limit of 10 and accepted at 11.
    EXPECT_EQ(SafeFile::Read(dir / "big", 11).bytes.size(), 11u);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(SafeFile::Read(dir / "folder", 10).status, eng::ReadStatus::NotAFile);
    // A folder does not count as an existing file, in line with the NotAFile status of the read
    // above.
    EXPECT_FALSE(SafeFile::Exists(dir / "folder"));
}

TEST(SafeFile, SetAsideTakesTheFirstFreeNumber) {
    storetest::TempDataDir dir;
    const auto file = dir / "save";
    // Number 1 is already taken, so the broken file must go to number 2 and leave the earlier one
    // untouched.
    storetest::WriteAll(dir / "save.bad-1", B("earlier"));
    storetest::WriteAll(file, B("broken"));

    const auto aside = SafeFile::SetAside(file, "bad");
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename(), "save.bad-2");
    EXPECT_FALSE(SafeFile::Exists(file));
    EXPECT_EQ(SafeFile::Read(dir / "save.bad-1", 64).bytes, B("earlier"));
    EXPECT_EQ(SafeFile::Read(*aside, 64).bytes, B("broken"));
    // With no file to move, the result is empty instead of a path.
    EXPECT_FALSE(SafeFile::SetAside(dir / "missing", "bad"));
}
