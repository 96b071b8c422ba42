// The game itself started on a save whose member name is damaged, beside a backup at position 14:
// it goes on at 14, the damaged file is set aside, and the saves that follow keep 14 as the backup.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/SafeFile.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "tests/support/PlayHarness.h"

namespace {
std::optional<GameData> ReadBack(const std::filesystem::path& file) {
    const eng::FileBytes bytes = eng::SafeFile::Read(file, SaveData::kMaxFileBytes);
    const eng::NrbfReadResult r = eng::ReadNrbf(bytes.bytes);
    if (!r) return std::nullopt;
    return GameData::FromRecord(*r.record);
}
}  // namespace

TEST(DamagedSave, AFlippedByteInAMemberNameGoesOnFromTheBackupAtFourteen) {
    GameData backup = PlayHarness::SaveAt(14);
    backup.GameCoins = 900;
    backup.PlayerName = "Mia";
    GameData newer = backup;
    newer.CurrentLevel = 15;
    std::vector<uint8_t> damaged = eng::WriteNrbf(newer.ToRecord());
    const std::string name = "CurrentLevel";
    auto at = std::search(damaged.begin(), damaged.end(), name.begin(), name.end());
    ASSERT_NE(at, damaged.end());
    at[name.size() - 1] = 'm';  // "CurrentLevem"

    PlayOptions options;
    options.saveBytes = std::string(damaged.begin(), damaged.end());
    options.loadGame = false;
    PlayHarness game(options);
    const std::filesystem::path save = SaveData::SavePath();
    ASSERT_TRUE(eng::SafeFile::Write(eng::SafeFile::BackupPath(save), eng::WriteNrbf(backup.ToRecord())));
    game.LoadGame();
    game.Seconds(1.5);  // the level start and the saves a second later

    EXPECT_EQ(game.Manager().CurrentLevel, 14);
    EXPECT_EQ(game.Manager().PlayerName, "Mia");
    EXPECT_EQ(game.CountLogged("CurrentLevel missing"), 1) << game.LogText();
    const eng::FileBytes aside = eng::SafeFile::Read(game.DataDir() / "Common.gamedata_1.bad-1", 1 << 20);
    EXPECT_EQ(aside.bytes, damaged);
    const std::optional<GameData> kept = ReadBack(eng::SafeFile::BackupPath(save));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->CurrentLevel, 14) << "the backup is never replaced by new-game values";
    EXPECT_EQ(kept->GameCoins, 900);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->CurrentLevel, 14);
}
