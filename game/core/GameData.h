// The save record: every field of the player's progress, in the order the save file stores them, with
// the values of a new game. GameManager holds fields of the same names (all but PA_WearingOrnaments)
// and copies them through From / CopyTo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/NrbfRecord.h"

struct GameData {
    using IntArray = std::vector<int32_t>;

    static constexpr const char* kClassName = "GameData";
    static constexpr int kMemberCount = 82;

    int32_t Sound = 1;
    int32_t Haptics = 1;
    float BarPercentage = 0.0f;
    float PromotionFillValue = 0.0f;
    IntArray UnlockedCharacters = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    IntArray PADesk_Unlocked = {1, 0, 0};
    IntArray BossCabin_Unlocked = IntArray(3);
    IntArray Reception_Unlocked = IntArray(3);
    IntArray MeetingRoom_Unlocked = IntArray(3);
    IntArray Sports_Unlocked = IntArray(3);
    IntArray OfficeWall_Unlocked = IntArray(3);
    IntArray UnlockedBossArray = {1, 0, 0, 0, 0};
    IntArray UnlockedHairArray = {1, 0, 0, 0, 0, 0};
    IntArray UnlockedOrnamentArray = IntArray(4);
    IntArray UnlockedPetsArray = IntArray(3);
    std::optional<IntArray> PA_WearingOrnaments;  // never set; stored as null
    IntArray StoryLockUnlockStatus = IntArray(6);
    IntArray StoryUnlockAnim = IntArray(6);
    IntArray StoryFillBarStatus = IntArray(6);
    IntArray StoryFillRewardStatus_1 = IntArray(4);
    IntArray StoryFillRewardStatus_2 = IntArray(4);
    IntArray StoryFillRewardStatus_3 = IntArray(4);
    IntArray StoryFillRewardStatus_4 = IntArray(4);
    IntArray StoryFillRewardStatus_5 = IntArray(4);
    IntArray MobilePhoneAppsUnlocked = IntArray(6);
    IntArray MobilePhoneAppsDataStore = IntArray(6);
    IntArray MobilePhoneAvailableMessages = IntArray(6);
    IntArray EmailsPhoneReadDataStore = IntArray(20);
    IntArray ExtraArray_1 = IntArray(3);
    IntArray ExtraArray_2 = IntArray(4);
    IntArray ExtraArray_3 = IntArray(5);
    IntArray ExtraArray_4 = IntArray(6);
    IntArray ExtraArray_5 = IntArray(7);
    int32_t CurrentLevel = 0;
    int32_t PrankCurrentLevel = 1;
    int32_t TotalLevelsPlayed = 1;
    int32_t TotalPrankLevelsPlayed = 1;
    int32_t ItemsPurchased = 0;
    int32_t CharacterSelected = 1;
    int32_t BossSelectedIndex = 1;
    int32_t GameCoins = 250;
    int32_t UpgradeLevel = 0;
    int32_t PaDesk_Selected = 1;
    int32_t BossCabin_Selected = 0;
    int32_t Reception_Selected = 0;
    int32_t MeetingRoom_Selected = 0;
    int32_t Sports_Selected = 0;
    int32_t OfficeWall_Selected = 0;
    int32_t DressUnlokcedCount = 3;
    int32_t DressUnlokPercentage = 0;
    int32_t DogSelected = 1;
    int32_t SalaryRange = 0;
    int32_t TriviaLevelBarCount = 0;
    int32_t BossesUnlockedCount = 1;
    int32_t HairStylesUnlocked = 6;
    int32_t OrnamentsUnlocked = 0;
    int32_t PetsUnlocked = 0;
    int32_t ChooseFillingIndex = 1;
    int32_t Main_UnlockedPercentage = 0;
    int32_t FillingPercentagevalue = 35;
    int32_t HairSelected = 1;
    int32_t OrnamentSelected = 0;
    int32_t PlayerPromotionIndex = 1;
    int32_t RequiredOutfitIndex = 1;
    int32_t TriviaLevelsCompleted = 1;
    int32_t StoryLevelPlayingIndex = 1;
    int32_t StoryLockAnimIndex = 0;
    int32_t AnglePAFillValue = 0;
    int32_t SavagePAFillValue = 0;
    int32_t MobilePhoneCarryMessageIndex = 0;
    int32_t ExtraInteger_1 = 0;
    int32_t ExtraInteger_2 = 0;
    int32_t ExtraInteger_3 = 0;
    int32_t ExtraInteger_4 = 0;
    int32_t ExtraInteger_5 = 0;
    bool ShowDirectStory = false;
    bool AngleRingEquiped = false;
    bool DevilHornsEquiped = false;
    bool AngleRingUnlocked = false;
    bool DevilHornsUnlocked = false;
    bool MidPathCompleted = false;
    std::string PlayerName;

    // Calls visit(name, holders.field...) for every field in declaration order. Without ornaments it
    // skips PA_WearingOrnaments, so any holder with the other 81 fields can take part.
    template <bool kWithOrnaments = true, typename Visitor, typename... Holders>
    static void ForEachField(Visitor&& visit, Holders&... holders);

    // A record of the holder's 81 fields; PA_WearingOrnaments stays null.
    template <typename Holder>
    static GameData From(const Holder& holder);
    template <typename Holder>
    void CopyTo(Holder& holder) const;

    eng::NrbfRecord ToRecord() const;
    // Members are taken by name. A missing or mistyped member keeps its default, a null array takes its
    // default array and a short one is padded from it (longer ones are kept); PA_WearingOrnaments is
    // taken as it is. Each such repair is described in `mended` when given.
    static GameData FromRecord(const eng::NrbfRecord& record, std::vector<std::string>* mended = nullptr);

    bool operator==(const GameData&) const = default;
};

template <typename Holder>
GameData GameData::From(const Holder& holder) {
    GameData data;
    ForEachField<false>([](const char*, auto& to, const auto& from) { to = from; }, data, holder);
    return data;
}

template <typename Holder>
void GameData::CopyTo(Holder& holder) const {
    ForEachField<false>([](const char*, auto& to, const auto& from) { to = from; }, holder, *this);
}

template <bool kWithOrnaments, typename Visitor, typename... Holders>
void GameData::ForEachField(Visitor&& visit, Holders&... h) {
    visit("Sound", h.Sound...);
    visit("Haptics", h.Haptics...);
    visit("BarPercentage", h.BarPercentage...);
    visit("PromotionFillValue", h.PromotionFillValue...);
    visit("UnlockedCharacters", h.UnlockedCharacters...);
    visit("PADesk_Unlocked", h.PADesk_Unlocked...);
    visit("BossCabin_Unlocked", h.BossCabin_Unlocked...);
    visit("Reception_Unlocked", h.Reception_Unlocked...);
    visit("MeetingRoom_Unlocked", h.MeetingRoom_Unlocked...);
    visit("Sports_Unlocked", h.Sports_Unlocked...);
    visit("OfficeWall_Unlocked", h.OfficeWall_Unlocked...);
    visit("UnlockedBossArray", h.UnlockedBossArray...);
    visit("UnlockedHairArray", h.UnlockedHairArray...);
    visit("UnlockedOrnamentArray", h.UnlockedOrnamentArray...);
    visit("UnlockedPetsArray", h.UnlockedPetsArray...);
    if constexpr (kWithOrnaments) visit("PA_WearingOrnaments", h.PA_WearingOrnaments...);
    visit("StoryLockUnlockStatus", h.StoryLockUnlockStatus...);
    visit("StoryUnlockAnim", h.StoryUnlockAnim...);
    visit("StoryFillBarStatus", h.StoryFillBarStatus...);
    visit("StoryFillRewardStatus_1", h.StoryFillRewardStatus_1...);
    visit("StoryFillRewardStatus_2", h.StoryFillRewardStatus_2...);
    visit("StoryFillRewardStatus_3", h.StoryFillRewardStatus_3...);
    visit("StoryFillRewardStatus_4", h.StoryFillRewardStatus_4...);
    visit("StoryFillRewardStatus_5", h.StoryFillRewardStatus_5...);
    visit("MobilePhoneAppsUnlocked", h.MobilePhoneAppsUnlocked...);
    visit("MobilePhoneAppsDataStore", h.MobilePhoneAppsDataStore...);
    visit("MobilePhoneAvailableMessages", h.MobilePhoneAvailableMessages...);
    visit("EmailsPhoneReadDataStore", h.EmailsPhoneReadDataStore...);
    visit("ExtraArray_1", h.ExtraArray_1...);
    visit("ExtraArray_2", h.ExtraArray_2...);
    visit("ExtraArray_3", h.ExtraArray_3...);
    visit("ExtraArray_4", h.ExtraArray_4...);
    visit("ExtraArray_5", h.ExtraArray_5...);
    visit("CurrentLevel", h.CurrentLevel...);
    visit("PrankCurrentLevel", h.PrankCurrentLevel...);
    visit("TotalLevelsPlayed", h.TotalLevelsPlayed...);
    visit("TotalPrankLevelsPlayed", h.TotalPrankLevelsPlayed...);
    visit("ItemsPurchased", h.ItemsPurchased...);
    visit("CharacterSelected", h.CharacterSelected...);
    visit("BossSelectedIndex", h.BossSelectedIndex...);
    visit("GameCoins", h.GameCoins...);
    visit("UpgradeLevel", h.UpgradeLevel...);
    visit("PaDesk_Selected", h.PaDesk_Selected...);
    visit("BossCabin_Selected", h.BossCabin_Selected...);
    visit("Reception_Selected", h.Reception_Selected...);
    visit("MeetingRoom_Selected", h.MeetingRoom_Selected...);
    visit("Sports_Selected", h.Sports_Selected...);
    visit("OfficeWall_Selected", h.OfficeWall_Selected...);
    visit("DressUnlokcedCount", h.DressUnlokcedCount...);
    visit("DressUnlokPercentage", h.DressUnlokPercentage...);
    visit("DogSelected", h.DogSelected...);
    visit("SalaryRange", h.SalaryRange...);
    visit("TriviaLevelBarCount", h.TriviaLevelBarCount...);
    visit("BossesUnlockedCount", h.BossesUnlockedCount...);
    visit("HairStylesUnlocked", h.HairStylesUnlocked...);
    visit("OrnamentsUnlocked", h.OrnamentsUnlocked...);
    visit("PetsUnlocked", h.PetsUnlocked...);
    visit("ChooseFillingIndex", h.ChooseFillingIndex...);
    visit("Main_UnlockedPercentage", h.Main_UnlockedPercentage...);
    visit("FillingPercentagevalue", h.FillingPercentagevalue...);
    visit("HairSelected", h.HairSelected...);
    visit("OrnamentSelected", h.OrnamentSelected...);
    visit("PlayerPromotionIndex", h.PlayerPromotionIndex...);
    visit("RequiredOutfitIndex", h.RequiredOutfitIndex...);
    visit("TriviaLevelsCompleted", h.TriviaLevelsCompleted...);
    visit("StoryLevelPlayingIndex", h.StoryLevelPlayingIndex...);
    visit("StoryLockAnimIndex", h.StoryLockAnimIndex...);
    visit("AnglePAFillValue", h.AnglePAFillValue...);
    visit("SavagePAFillValue", h.SavagePAFillValue...);
    visit("MobilePhoneCarryMessageIndex", h.MobilePhoneCarryMessageIndex...);
    visit("ExtraInteger_1", h.ExtraInteger_1...);
    visit("ExtraInteger_2", h.ExtraInteger_2...);
    visit("ExtraInteger_3", h.ExtraInteger_3...);
    visit("ExtraInteger_4", h.ExtraInteger_4...);
    visit("ExtraInteger_5", h.ExtraInteger_5...);
    visit("ShowDirectStory", h.ShowDirectStory...);
    visit("AngleRingEquiped", h.AngleRingEquiped...);
    visit("DevilHornsEquiped", h.DevilHornsEquiped...);
    visit("AngleRingUnlocked", h.AngleRingUnlocked...);
    visit("DevilHornsUnlocked", h.DevilHornsUnlocked...);
    visit("MidPathCompleted", h.MidPathCompleted...);
    visit("PlayerName", h.PlayerName...);
}
