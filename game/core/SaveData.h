// The save file: one GameData written whole to "Common.gamedata_1" in the data folder after every
// change of progress, and read once at each start of the game scene. Writes are safe (the previous
// file is kept as a backup). A file that cannot be read, or that needed members filled with new-game
// values, is set aside and the game goes on from a backup that reads whole, else from what could be
// read, else from a new game; a backup is never replaced by a rebuilt record. When the file cannot be
// written the game plays on from memory: the last record saved is what the next load gives.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "game/core/GameData.h"

class SaveData {
public:
    static constexpr const char* kFileName = "Common.gamedata_1";
    static constexpr const char* kAvailableSetting = "GameDataAvailable_1";
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    static std::filesystem::path SavePath();

    // False when the file could not be replaced (said once per spell through StoreStatus); the previous
    // save is then intact and the record is kept in memory for LoadData until a save succeeds.
    static bool SaveGameData(const GameData& data);
    template <typename Holder>
    static bool SaveGameData(const Holder& holder) {
        return SaveGameData(GameData::From(holder));
    }

    // Nothing when there is no save yet, or when neither the save nor its backup can be read; the
    // caller then starts a new game with DefaultGameData.
    static std::optional<GameData> LoadData();

    // A new game: marks the stored setting GameDataAvailable_1, writes the defaults and returns them.
    static GameData DefaultGameData();
};
