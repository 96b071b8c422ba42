// The save file on disk: what a first start writes, byte by byte; what comes back; and how the game
// goes on when the file is broken, odd, or not a save at all.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "game/core/GameManager.h"
#include "tests/engine/store/StoreTestKit.h"
#include "tests/game/save/SaveTestKit.h"

using storetest::Bytes;

namespace {

// Reads a stream front to back for the checks below, failing the test on any surprise.
class Cursor {
public:
    // Keeps a reference to the bytes, so the vector has to outlive the cursor; a temporary would
    // leave it dangling.
    explicit Cursor(const std::vector<uint8_t>& b) : b_(b) {}
    // Past the end it gives 0 and sets a flag that stays set, so a short file produces failed
    // checks and not a read out of bounds.
    uint8_t U8() { return pos_ < b_.size() ? b_[pos_++] : (overrun_ = true, 0); }
    // Low byte first: 2C 01 00 00 is 0x2C + 0x01 * 256 = 300, and four FF bytes are -1. The sum is
    // built unsigned because a byte shifted into the top bit may not fit an int32_t.
    int32_t I32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(U8()) << (8 * k);
        return static_cast<int32_t>(v);
    }
    // The length comes first, seven bits to a byte with the low group in front, and a set top bit
    // means another byte follows. C8 01 gives 72 + (1 << 7) = 200. At the end of the data U8 gives
    // 0, which also ends this loop.
    std::string Text() {
        size_t n = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t g = U8();
            n |= static_cast<size_t>(g & 0x7F) << shift;
            if ((g & 0x80) == 0) break;
        }
        std::string s;
        for (size_t k = 0; k < n; ++k) s += static_cast<char>(U8());
        return s;
    }
    size_t Pos() const { return pos_; }
    bool Overrun() const { return overrun_; }

private:
    const std::vector<uint8_t>& b_;
    size_t pos_ = 0;
    bool overrun_ = false;
};

std::vector<uint8_t> SaveBytes() { return storetest::ReadAll(SaveData::SavePath()); }

GameData WithCoins(int32_t coins) {
    GameData d;
    d.GameCoins = coins;
    return d;
}

}  // namespace

TEST(SaveData, AFirstStartWritesTheNewGameRecordByRecord) {
    storetest::TempDataDir dir;
    ProgressHolder game;
    game.LoadData();

    EXPECT_EQ(game.GameCoins, 250);
    EXPECT_EQ(game.CurrentLevel, 0);
    EXPECT_EQ(game.TotalLevelsPlayed, 1);
    EXPECT_EQ(game.DressUnlokcedCount, 3);
    EXPECT_EQ(game.HairStylesUnlocked, 6);
    EXPECT_EQ(game.FillingPercentagevalue, 35);
    EXPECT_EQ(game.PlayerName, "");
    EXPECT_EQ(eng::Settings::Main().GetInt("GameDataAvailable_1"), 1);
    EXPECT_TRUE(eng::Log::Contains("File not Found " + SaveData::SavePath().string()));
    EXPECT_TRUE(eng::Log::Contains("Default Game Data Pushed"));
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
    EXPECT_EQ(SaveData::SavePath(), dir / "Common.gamedata_1");

    const std::vector<uint8_t> file = SaveBytes();
    // The cursor runs through the file once, so the checks below follow the order of the stream;
    // taking out or adding a read shifts everything after it.
    Cursor c(file);
    // Header: root 1, header id -1, version 1.0.
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 17),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The header was compared as a slice above; this moves the cursor past it, one type byte and
    // four 32-bit numbers: 1 + 4 * 4 = 17.
    for (int k = 0; k < 17; ++k) c.U8();
    // BinaryLibrary 2.
    EXPECT_EQ(c.U8(), 12);
    EXPECT_EQ(c.I32(), 2);
    const std::string library = c.Text();
    EXPECT_NE(library.find("Version="), std::string::npos);
    // ClassWithMembersAndTypes 1, "GameData", 82 members.
    EXPECT_EQ(c.U8(), 5);
    EXPECT_EQ(c.I32(), 1);
    EXPECT_EQ(c.Text(), "GameData");
    EXPECT_EQ(c.I32(), 82);
    const eng::NrbfRecord expected = GameData().ToRecord();
    // The class record lists the names of all members, then their type codes, then the details of
    // those types, and the values come last, so the members are walked once for each part.
    for (const eng::NrbfMember& m : expected.members) EXPECT_EQ(c.Text(), m.name);
    for (const eng::NrbfMember& m : expected.members) {
        // 1 is a string, 7 an array of primitives and 0 a plain primitive. Int32, Single and
        // Boolean share the 0; the next pass tells them apart.
        const int binaryType = m.type == eng::NrbfType::String ? 1 : m.type == eng::NrbfType::Int32Array ? 7 : 0;
        EXPECT_EQ(c.U8(), binaryType) << m.name;
    }
    for (const eng::NrbfMember& m : expected.members) {
        // A string has no detail byte, so it is skipped. An array gives the type of its elements,
        // so it expects 8 as a single Int32 does.
        if (m.type == eng::NrbfType::String) continue;
        const int primitive = m.type == eng::NrbfType::Single ? 11 : m.type == eng::NrbfType::Boolean ? 1 : 8;
        EXPECT_EQ(c.U8(), primitive) << m.name;
    }
    EXPECT_EQ(c.I32(), 2);
    // Member values: primitives inline, arrays as references 3..30, PA_WearingOrnaments null, the name inline.
    int32_t nextId = 3;
    for (const eng::NrbfMember& m : expected.members) {
        switch (m.type) {
            case eng::NrbfType::Int32: EXPECT_EQ(c.I32(), m.int32) << m.name; break;
            // Read as an integer to compare the bits: 0.0f is four zero bytes. This and the
            // Boolean line hold because new-game floats are zero and flags false.
            case eng::NrbfType::Single: EXPECT_EQ(c.I32(), 0) << m.name; break;
            case eng::NrbfType::Boolean: EXPECT_EQ(c.U8(), 0) << m.name; break;
            case eng::NrbfType::String:
                EXPECT_EQ(c.U8(), 6);
                // The arrays take ids 3 to 30 although their records come later, so the name gets
                // the next one, 3 + 28 = 31.
                EXPECT_EQ(c.I32(), 31);
                EXPECT_EQ(c.Text(), "");
                break;
            case eng::NrbfType::Int32Array:
                if (m.name == "PA_WearingOrnaments") {
                    // Null is a lone type byte without an id, so nextId does not move.
                    EXPECT_EQ(c.U8(), 10);
                } else {
                    EXPECT_EQ(c.U8(), 9) << m.name;
                    EXPECT_EQ(c.I32(), nextId++) << m.name;
                }
                break;
        }
    }
    EXPECT_EQ(nextId, 31);
    // The 28 ArraySinglePrimitive records in id order, then MessageEnd as the last byte.
    int32_t id = 3;
    for (const eng::NrbfMember& m : expected.members) {
        // Skips the plain members and the null array, so id counts up in step with the references
        // above.
        if (!m.int32s) continue;
        EXPECT_EQ(c.U8(), 15) << m.name;
        EXPECT_EQ(c.I32(), id++) << m.name;
        EXPECT_EQ(c.I32(), static_cast<int32_t>(m.int32s->size())) << m.name;
        EXPECT_EQ(c.U8(), 8) << m.name;
        for (int32_t v : *m.int32s) EXPECT_EQ(c.I32(), v) << m.name;
    }
    EXPECT_EQ(c.U8(), 11);
    EXPECT_EQ(c.Pos(), file.size());
    EXPECT_FALSE(c.Overrun());
    // 2895 counts everything but the library text, its length prefix included. The prefix is one
    // byte up to a length of 127 and two above, so a library name that crosses that limit changes
    // the number.
    EXPECT_EQ(file.size(), 2895 + library.size());
}

TEST(SaveData, WhatIsSavedComesBackAll81Values) {
    storetest::TempDataDir dir;
    ProgressHolder game;
    Played().CopyTo(game);
    ASSERT_TRUE(game.SaveGameData());

    ProgressHolder next;
    next.LoadData();
    EXPECT_EQ(GameData::From(next), Played());
    const eng::NrbfReadResult raw = eng::ReadNrbf(SaveBytes());
    ASSERT_TRUE(raw) << raw.Describe();
    // Played() adds to every array it walks, so an unset one here shows that this member is
    // written as null even from a played game.
    EXPECT_FALSE(raw.record->Find("PA_WearingOrnaments")->int32s);
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

// Through the game's own holder: every field GameManager holds is written and read back, so a field
// the manager held but the save missed (or the other way round) fails here by name.
TEST(SaveData, EveryFieldOfTheManagerSurvivesItsSaveAndLoad) {
    storetest::TempDataDir dir;
    eng::Engine engine;
    const auto manager = [](const char* name) {
        eng::GameObject* holder = eng::GameObject::Create(name);
        holder->SetActive(false);  // no creation step: the test loads and saves by hand
        return holder->AddComponent<GameManager>();
    };
    GameManager* played = manager("Played");
    const GameData changed = Played();
    changed.CopyTo(*played);
    played->SaveGameData();

    GameManager* next = manager("Next");
    next->LoadData();
    int fields = 0;
    GameData::ForEachField<false>(
        [&](const char* name, const auto& loaded, const auto& want) {
            EXPECT_EQ(loaded, want) << name << " did not come back";
            ++fields;
        },
        *next, changed);
    // Guards the walk itself: a field that dropped out of it would raise no mismatch. One less
    // than the member count, as PA_WearingOrnaments is in the record but not in the walk.
    EXPECT_EQ(fields, GameData::kMemberCount - 1);
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

TEST(SaveData, AShorterRecordAfterALongerOneLeavesNoTrailingBytes) {
    storetest::TempDataDir dir;
    GameData longer = Played();
    // The long name and the 500 numbers make the first file longer than the second; writing over
    // it without cutting it would leave a tail.
    longer.PlayerName = std::string(200, 'n');
    longer.EmailsPhoneReadDataStore.resize(500, 1);
    ASSERT_TRUE(SaveData::SaveGameData(longer));
    ASSERT_TRUE(SaveData::SaveGameData(GameData()));
    EXPECT_EQ(SaveBytes(), eng::WriteNrbf(GameData().ToRecord()));
    EXPECT_EQ(SaveData::LoadData(), GameData());
}

TEST(SaveData, ABrokenSaveIsSetAsideAndTheGameGoesOnFromBackupOrNewGame) {
    struct Damage {
        const char* what;
        std::vector<uint8_t> (*make)(std::vector<uint8_t>);
        const char* says;
    };
    const Damage damages[] = {
        {"truncated",
         [](std::vector<uint8_t> b) {
             b.resize(b.size() / 2);
             return b;
         },
         "stream ends inside"},
        {"bit-flipped",
         [](std::vector<uint8_t> b) {
             // Byte 17 is the first after the 17-byte header, the type of the library record: 12
             // with its lowest bit flipped is 13.
             b[17] ^= 0x01;
             return b;
         },
         "record type 13"},
        {"oversized",
         [](std::vector<uint8_t> b) {
             // The front is still an intact stream; being one byte over the cap is what has to
             // refuse it.
             b.resize(SaveData::kMaxFileBytes + 1, 0);
             return b;
         },
         "over the cap"},
        {"empty", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, "at byte 0"},
        {"garbage", [](std::vector<uint8_t>) { return std::vector<uint8_t>(64, 0x5A); }, "at byte 0"},
        {"another class",
         [](std::vector<uint8_t>) {
             eng::NrbfRecord r = GameData().ToRecord();
             // The stream reads without fault, so the refusal has to come from the check of the
             // class name.
             r.className = "PlayerData";
             return eng::WriteNrbf(r);
         },
         "of class 'PlayerData', not GameData"},
    };
    for (const bool withBackup : {true, false}) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(eng::Str(d.what, withBackup ? " with a backup" : " without a backup"));
            storetest::TempDataDir dir;
            ASSERT_TRUE(SaveData::SaveGameData(WithCoins(111)));
            // The second save makes 111 the backup. The damage is then done to the 222 file, so
            // 222 must not come back in any run: 111 shows the backup was used, 250 a new game.
            ASSERT_TRUE(SaveData::SaveGameData(WithCoins(222)));
            if (!withBackup) std::filesystem::remove(eng::SafeFile::BackupPath(SaveData::SavePath()));
            const std::vector<uint8_t> broken = d.make(SaveBytes());
            storetest::WriteAll(SaveData::SavePath(), broken);
            eng::Log::Clear();

            ProgressHolder game;
            game.LoadData();

            EXPECT_EQ(game.GameCoins, withBackup ? 111 : 250);
            EXPECT_EQ(storetest::WarningsAndErrors(), 1u);
            EXPECT_TRUE(eng::Log::Contains(d.says));
            EXPECT_TRUE(eng::Log::Contains(withBackup ? "went on from the backup" : "starting a new game"));
            EXPECT_EQ(storetest::ReadAll(dir / "Common.gamedata_1.bad-1"), broken);
            // The save in place is whole again, so the next start reads it directly.
            eng::Log::Clear();
            EXPECT_EQ(SaveData::LoadData(), game.GameCoins == 111 ? WithCoins(111) : GameData());
            EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
        }
    }
}

TEST(SaveData, AMissingSaveBesideItsBackupGoesOnFromTheBackup) {
    // What a start that stopped between setting a bad save aside and restoring its backup leaves.
    storetest::TempDataDir dir;
    ASSERT_TRUE(SaveData::SaveGameData(WithCoins(111)));
    ASSERT_TRUE(SaveData::SaveGameData(WithCoins(222)));
    std::filesystem::remove(SaveData::SavePath());

    EXPECT_EQ(SaveData::LoadData(), WithCoins(111));
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
    // The backup is also put back at the save path, so the next start finds a save there.
    EXPECT_TRUE(eng::SafeFile::Exists(SaveData::SavePath()));
}

TEST(SaveData, AFailedWriteKeepsTheSaveBefore) {
    storetest::TempDataDir dir;
    ASSERT_TRUE(SaveData::SaveGameData(WithCoins(111)));
    {
        storetest::FullDisk full(1000);  // the save is near 3000 bytes: the write stops a third of the way in
        EXPECT_FALSE(SaveData::SaveGameData(WithCoins(222)));
    }
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
    eng::Log::Clear();
    // A failed save stays in memory for the running game, so without this reset the load could
    // answer 222 and say nothing about the file.
    eng::Statics::ResetAll();  // a new start of the program: only the file is left
    EXPECT_EQ(SaveData::LoadData(), WithCoins(111));
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

TEST(SaveData, AHandMadeStreamInItsOwnOrderStillReads) {
    // Members reversed with an extra one, the library and arrays before the class under ids of their
    // own, the name as a reference to a string that comes after the class.
    storetest::TempDataDir dir;
    const eng::NrbfRecord record = Played().ToRecord();
    std::vector<eng::NrbfMember> members(record.members.rbegin(), record.members.rend());
    eng::NrbfMember extra;
    extra.name = "AddedInALaterVersion";
    extra.type = eng::NrbfType::Int32;
    // Members are expected to be matched by name: an unknown one in the middle must not move its
    // neighbours' values.
    members.insert(members.begin() + 10, extra);

    Bytes b;
    b.Header(500).Library(77, "Some Other Library, Version=2.0.0.0");
    for (size_t i = 0; i < members.size(); ++i) {
        // The id comes from the position in members: an array at index 3 gets 997. The value loop
        // below uses the same sum, so the list must not change between the two.
        if (members[i].int32s) b.IntArray(static_cast<int32_t>(1000 - i), *members[i].int32s);
    }
    b.U8(5).I32(500).Text("GameData").I32(static_cast<int32_t>(members.size()));
    for (const auto& m : members) b.Text(m.name);
    for (const auto& m : members)
        b.U8(m.type == eng::NrbfType::String ? 1 : m.type == eng::NrbfType::Int32Array ? 7 : 0);
    for (const auto& m : members) {
        if (m.type != eng::NrbfType::String) {
            b.U8(m.type == eng::NrbfType::Single ? 11 : m.type == eng::NrbfType::Boolean ? 1 : 8);
        }
    }
    b.I32(77);
    for (size_t i = 0; i < members.size(); ++i) {
        const eng::NrbfMember& m = members[i];
        switch (m.type) {
            case eng::NrbfType::Int32: b.I32(m.int32); break;
            case eng::NrbfType::Single: b.F32(m.single); break;
            case eng::NrbfType::Boolean: b.U8(m.boolean ? 1 : 0); break;
            // Points forward to string 2000, which is written after the class, so the reader
            // cannot settle it at once.
            case eng::NrbfType::String: b.U8(9).I32(2000); break;
            case eng::NrbfType::Int32Array:
                if (m.int32s) {
                    b.U8(9).I32(static_cast<int32_t>(1000 - i));
                } else {
                    b.U8(10);
                }
                break;
        }
    }
    b.U8(6).I32(2000).Text(*record.Find("PlayerName")->string).End();
    storetest::WriteAll(SaveData::SavePath(), b.Get());

    EXPECT_EQ(SaveData::LoadData(), Played());
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

TEST(SaveData, AReadableButOddSaveIsMendedWithOneWarning) {
    storetest::TempDataDir dir;
    eng::NrbfRecord r = Played().ToRecord();
    // GameCoins must be in the record: erasing at the end position is undefined.
    r.members.erase(std::find_if(r.members.begin(), r.members.end(), [](auto& m) { return m.name == "GameCoins"; }));
    for (eng::NrbfMember& m : r.members) {
        // Three faults of different kinds. The missing member and the null array both give the
        // new-game value; the short array keeps its own numbers and is brought to its length, {2,
        // 2} becoming {2, 2, 0, 0, 0, 0}. One warning covers them all.
        if (m.name == "UnlockedCharacters") m.int32s.reset();
        if (m.name == "StoryLockUnlockStatus") m.int32s = std::vector<int32_t>{2, 2};
    }
    storetest::WriteAll(SaveData::SavePath(), eng::WriteNrbf(r));

    const std::optional<GameData> d = SaveData::LoadData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GameCoins, 250);
    EXPECT_EQ(d->UnlockedCharacters, GameData().UnlockedCharacters);
    EXPECT_EQ(d->StoryLockUnlockStatus, (std::vector<int32_t>{2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(d->CurrentLevel, Played().CurrentLevel);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
    EXPECT_TRUE(eng::Log::Contains("GameCoins missing"));
}

TEST(SaveData, EveryRealDotNetStreamIsRefusedWithOneLineNamingTheOffset) {
    DESKDAY_NEED_REAL_STREAMS();
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(storetest::RealStreamsDir())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".bin" && ext != ".dat") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        storetest::TempDataDir dir;
        const std::vector<uint8_t> real = storetest::ReadAll(entry.path());
        storetest::WriteAll(SaveData::SavePath(), real);

        EXPECT_FALSE(SaveData::LoadData());
        // Asserted, because the next line takes the last log entry and needs one to be there.
        ASSERT_EQ(storetest::WarningsAndErrors(), 1u);
        const std::string line = eng::Log::Entries().back().text;
        EXPECT_NE(line.find("at byte "), std::string::npos) << line;
        EXPECT_EQ(storetest::ReadAll(dir / "Common.gamedata_1.bad-1"), real);
    }
    // An exact count, so a folder with missing streams fails and does not pass by looping over
    // nothing.
    EXPECT_EQ(files, 12u);
}
