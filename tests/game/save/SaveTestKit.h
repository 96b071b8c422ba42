// The save tests' stand-in for GameManager: a holder of the 81 progress fields that starts the game
// as the game scene does (load the save, else a new game) and saves from its fields.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/SaveData.h"

struct ProgressHolder {
    using IntArray = std::vector<int32_t>;
    int32_t Sound = 0, Haptics = 0;
    float BarPercentage = 0, PromotionFillValue = 0;
    IntArray UnlockedCharacters, PADesk_Unlocked, BossCabin_Unlocked, Reception_Unlocked, MeetingRoom_Unlocked,
        Sports_Unlocked, OfficeWall_Unlocked, UnlockedBossArray, UnlockedHairArray, UnlockedOrnamentArray,
        UnlockedPetsArray, StoryLockUnlockStatus, StoryUnlockAnim, StoryFillBarStatus, StoryFillRewardStatus_1,
        StoryFillRewardStatus_2, StoryFillRewardStatus_3, StoryFillRewardStatus_4, StoryFillRewardStatus_5,
        MobilePhoneAppsUnlocked, MobilePhoneAppsDataStore, MobilePhoneAvailableMessages, EmailsPhoneReadDataStore,
        ExtraArray_1, ExtraArray_2, ExtraArray_3, ExtraArray_4, ExtraArray_5;
    int32_t CurrentLevel = 0, PrankCurrentLevel = 0, TotalLevelsPlayed = 0, TotalPrankLevelsPlayed = 0,
            ItemsPurchased = 0, CharacterSelected = 0, BossSelectedIndex = 0, GameCoins = 0, UpgradeLevel = 0,
            PaDesk_Selected = 0, BossCabin_Selected = 0, Reception_Selected = 0, MeetingRoom_Selected = 0,
            Sports_Selected = 0, OfficeWall_Selected = 0, DressUnlokcedCount = 0, DressUnlokPercentage = 0,
            DogSelected = 0, SalaryRange = 0, TriviaLevelBarCount = 0, BossesUnlockedCount = 0, HairStylesUnlocked = 0,
            OrnamentsUnlocked = 0, PetsUnlocked = 0, ChooseFillingIndex = 0, Main_UnlockedPercentage = 0,
            FillingPercentagevalue = 0, HairSelected = 0, OrnamentSelected = 0, PlayerPromotionIndex = 0,
            RequiredOutfitIndex = 0, TriviaLevelsCompleted = 0, StoryLevelPlayingIndex = 0, StoryLockAnimIndex = 0,
            AnglePAFillValue = 0, SavagePAFillValue = 0, MobilePhoneCarryMessageIndex = 0, ExtraInteger_1 = 0,
            ExtraInteger_2 = 0, ExtraInteger_3 = 0, ExtraInteger_4 = 0, ExtraInteger_5 = 0;
    bool ShowDirectStory = false, AngleRingEquiped = false, DevilHornsEquiped = false, AngleRingUnlocked = false,
         DevilHornsUnlocked = false, MidPathCompleted = false;
    std::string PlayerName;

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
