// The save tests' stand-in for GameManager: a holder of the 81 progress fields that starts the game
// as the game scene does (load the save, else a new game) and saves from its fields.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/SaveData.h"

struct ProgressHolder {
    using IntArray = std::vector<int32_t>;
    GAME_PROGRESS_MEMBERS

    void LoadData() {
        std::optional<GameData> data = SaveData::LoadData();
        if (!data) data = SaveData::DefaultGameData();
        data->CopyTo(*this);
    }
    bool SaveGameData() const { return SaveData::SaveGameData(*this); }
};

// Every one of the 81 values moved off its new-game value, and arrays off their lengths.
inline GameData Played() {
    GameData d;
    int n = 0;
    GameData::ForEachField<false>(
        [&](const char*, auto& field) {
            using T = std::decay_t<decltype(field)>;
            ++n;
            if constexpr (std::is_same_v<T, bool>) {
                field = !field;
            } else if constexpr (std::is_same_v<T, std::string>) {
                field = "Zo\xC3\xAB";
            } else if constexpr (std::is_same_v<T, GameData::IntArray>) {
                for (int32_t& v : field) v = n * 10 + (v == 0 ? 2 : 1);
                field.push_back(-n);
            } else {
                field = static_cast<T>(n * 3 + 0.25);
            }
        },
        d);
    return d;
}
