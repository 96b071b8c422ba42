// A save that reads but had to be rebuilt (a damaged member name, a record with no members, a
// member of another type) is set aside as a refused one is, and never pushes a good backup out; a
// save that cannot be written leaves the game playing on from memory; a stored file that is not a
// regular file is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <sys/stat.h>

#include "engine/core/Statics.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/SafeFile.h"
#include "engine/store/StoreStatus.h"
#include "tests/engine/store/StoreTestKit.h"
#include "tests/game/save/SaveTestKit.h"

namespace fs = std::filesystem;

namespace {

// The position and coins tell the saves in a test apart, so the pair read back shows which file
// the game went on from.
GameData AtPosition(int position, int coins) {
    GameData d;
    d.CurrentLevel = position;
    d.GameCoins = coins;
    d.PlayerName = "Mia";
    return d;
}

std::vector<uint8_t> Bytes(const GameData& d) { return eng::WriteNrbf(d.ToRecord()); }

// Goes straight to the reader and past SaveData::LoadData, so looking at a file cannot set it
// aside or restore a backup as a load might. An unreadable stream gives nullopt, which fails the
// comparison with a GameData.
std::optional<GameData> ReadBack(const fs::path& file) {
    const eng::NrbfReadResult r = eng::ReadNrbf(storetest::ReadAll(file));
    if (!r) return std::nullopt;
    return GameData::FromRecord(*r.record);
}

// One flipped byte in a member name: "CurrentLevel" becomes "CurrentLevem".
std::vector<uint8_t> FlippedName(std::vector<uint8_t> b) {
    const std::string name = "CurrentLevel";
    auto at = std::search(b.begin(), b.end(), name.begin(), name.end());
    // One letter replaces another, so the length in front of the name still fits and the stream
    // still reads; what fails is finding the member by name. Bytes without the name come back
    // unchanged.
    if (at != b.end()) at[name.size() - 1] = 'm';
    return b;
}

std::vector<uint8_t> NoMembers(std::vector<uint8_t>) {
    eng::NrbfRecord r = GameData().ToRecord();
    // The class name stays, so this is a readable record of the right class that fills no field.
    r.members.clear();
    return eng::WriteNrbf(r);
}

std::vector<uint8_t> CoinsAsAFloat(std::vector<uint8_t> b) {
    // Needs bytes that read, since the record is taken without a check. The value changes with the
    // type: a load that converted the float would give a billion coins, which no expected value
    // here allows.
    eng::NrbfRecord r = *eng::ReadNrbf(b).record;
    for (eng::NrbfMember& m : r.members) {
        if (m.name == "GameCoins") {
            m.type = eng::NrbfType::Single;
            m.single = 1e9f;
        }
    }
    return eng::WriteNrbf(r);
}

struct Damage {
    const char* what;
    std::vector<uint8_t> (*make)(std::vector<uint8_t>);
    const char* says;
};
const Damage kDamages[] = {
    {"one flipped byte in a member name", FlippedName, "CurrentLevel missing"},
    {"a GameData record with no members", NoMembers, "and 76 more"},
    {"a member of another type", CoinsAsAFloat, "GameCoins is Single, not Int32"},
};

}  // namespace

TEST(RepairedSave, IsSetAsideAndTheGameGoesOnFromTheBackupWhichTheNextSaveKeeps) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        storetest::TempDataDir dir;
        ASSERT_TRUE(SaveData::SaveGameData(AtPosition(14, 900)));
        ASSERT_TRUE(SaveData::SaveGameData(AtPosition(15, 1150)));  // 14 is now the backup
        const std::vector<uint8_t> damaged = d.make(storetest::ReadAll(SaveData::SavePath()));
        storetest::WriteAll(SaveData::SavePath(), damaged);
        eng::Log::Clear();

        ProgressHolder game;
        game.LoadData();
        // Two of the damages spoil a single member, yet the whole save comes from the backup: 14
        // and 900, not a mix with the 15 or 1150 still readable in the damaged file.
        EXPECT_EQ(game.CurrentLevel, 14);
        EXPECT_EQ(game.GameCoins, 900);
        EXPECT_EQ(storetest::WarningsAndErrors(), 1u);
        EXPECT_TRUE(eng::Log::Contains(d.says)) << eng::Log::Entries().back().text;
        EXPECT_TRUE(eng::Log::Contains("went on from the backup"));
        EXPECT_EQ(storetest::ReadAll(dir / "Common.gamedata_1.bad-1"), damaged);

        // The first save a second later: the backup still holds position 14, never new-game values.
        game.GameCoins += 1;
        // A save turns the file in place into the backup. That has to be the restored 14 with 900
        // coins; a damaged file still in place would push the good backup out here.
        ASSERT_TRUE(game.SaveGameData());
        EXPECT_EQ(ReadBack(eng::SafeFile::BackupPath(SaveData::SavePath())), AtPosition(14, 900));
        EXPECT_EQ(ReadBack(SaveData::SavePath()), AtPosition(14, 901));
    }
}

TEST(RepairedSave, WithoutABackupTheGameGoesOnFromWhatItHeldAndTheDamagedFileIsKeptAside) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        storetest::TempDataDir dir;
        const std::vector<uint8_t> damaged = d.make(Bytes(AtPosition(15, 1150)));
        storetest::WriteAll(SaveData::SavePath(), damaged);

        ProgressHolder game;
        game.LoadData();
        GameData expected = AtPosition(15, 1150);
        // With no backup the readable members are kept and the lost one falls to its new-game
        // value: the flipped name costs the position, the float costs the coins, and the empty
        // record costs everything.
        if (d.make == FlippedName) expected.CurrentLevel = 0;
        if (d.make == NoMembers) expected = GameData();
        if (d.make == CoinsAsAFloat) expected.GameCoins = 250;
        EXPECT_EQ(GameData::From(game), expected);
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
        EXPECT_TRUE(eng::Log::Contains("no backup; went on from what it held"));
        EXPECT_EQ(storetest::ReadAll(dir / "Common.gamedata_1.bad-1"), damaged);

        // Nothing rebuilt ever becomes a backup: the first save finds no file to keep.
        ASSERT_TRUE(game.SaveGameData());
        EXPECT_FALSE(eng::SafeFile::Exists(eng::SafeFile::BackupPath(SaveData::SavePath())));
    }
}

TEST(RepairedSave, ABackupThatNeedsRepairsTooIsUsedButNeverWrittenBack) {
    storetest::TempDataDir dir;
    // Two bytes that are no stream make the load turn to the backup, which itself lacks
    // CurrentLevel under its right name: the coins come through, the position falls to 0.
    storetest::WriteAll(SaveData::SavePath(), {0x5A, 0x5A});
    storetest::WriteAll(eng::SafeFile::BackupPath(SaveData::SavePath()), FlippedName(Bytes(AtPosition(14, 900))));
    const std::optional<GameData> d = SaveData::LoadData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GameCoins, 900);
    EXPECT_EQ(d->CurrentLevel, 0);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(eng::Log::Contains("the backup had members filled with new-game values (CurrentLevel missing)"));
    // The repaired backup is handed to the game but not put at the save path, where the next save
    // would turn it into a backup.
    EXPECT_FALSE(eng::SafeFile::Exists(SaveData::SavePath()));
}

TEST(RepairedSave, FloatsThatAreNotFiniteAreAQuietMend) {
    const float kBad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
    for (const float bad : kBad) {
        SCOPED_TRACE(bad);
        storetest::TempDataDir dir;
        GameData d = AtPosition(14, 900);
        d.PromotionFillValue = bad;
        // A finite neighbour, to show that the mend resets the one bad float and leaves this one.
        d.BarPercentage = 2;
        storetest::WriteAll(SaveData::SavePath(), Bytes(d));
        const std::optional<GameData> back = SaveData::LoadData();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->PromotionFillValue, 0.0f);
        EXPECT_EQ(back->BarPercentage, 2.0f);
        EXPECT_EQ(back->CurrentLevel, 14);
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
        EXPECT_TRUE(eng::Log::Contains("PromotionFillValue"));
        // Unlike the damages above, this sets no copy aside: one warning is all that comes of it.
        EXPECT_FALSE(fs::exists(dir / "Common.gamedata_1.bad-1"));
    }
}

TEST(UnwritableSave, TheGamePlaysOnFromMemoryAndSaysItOnce) {
    storetest::TempDataDir base;
    // A regular file stands where a folder is needed, so creating the path fails even for a user
    // whom permissions would not stop.
    std::ofstream(base / "a-file") << "in the way";
    eng::DataDir::SetOverride(base / "a-file/data");  // no folder can be made there

    ProgressHolder game;
    game.LoadData();  // a new game: its defaults cannot be written
    EXPECT_EQ(game.CurrentLevel, 0);
    for (int level = 1; level <= 12; ++level) {
        game.CurrentLevel = level;
        game.PlayerName = "Mia";
        EXPECT_FALSE(game.SaveGameData());
        // A fresh holder has no link to the one that saved, and the disk holds no save, so its
        // level can come from nowhere but what SaveData kept in memory after the failed write.
        ProgressHolder next;  // the next start of the game scene
        next.LoadData();
        EXPECT_EQ(next.CurrentLevel, level) << "not back at the intro";
        EXPECT_EQ(next.PlayerName, "Mia");
    }
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(eng::StoreStatus::Failing());
}

TEST(UnwritableSave, APipeAtTheSavePathIsLeftAloneAndTheBackupUsedFromMemory) {
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
        storetest::TempDataDir dir;
        if (withBackup)
            storetest::WriteAll(eng::SafeFile::BackupPath(SaveData::SavePath()), Bytes(AtPosition(14, 900)));
        // Opening a pipe to read normally waits for a writer, so a load that opened this path
        // without looking at its type first could hang the test.
        ASSERT_EQ(::mkfifo(SaveData::SavePath().c_str(), 0644), 0);

        ProgressHolder game;
        game.LoadData();
        EXPECT_EQ(game.CurrentLevel, withBackup ? 14 : 0);
        game.CurrentLevel += 1;
        EXPECT_FALSE(game.SaveGameData());
        EXPECT_EQ(SaveData::LoadData()->CurrentLevel, game.CurrentLevel);

        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
        EXPECT_TRUE(eng::Log::Contains("a named pipe, not a regular file"));
        struct stat info {};
        ASSERT_EQ(::lstat(SaveData::SavePath().c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        EXPECT_FALSE(fs::exists(dir / "Common.gamedata_1.bad-1"));
    }
}
