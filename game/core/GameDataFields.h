// The save's fields, written once: type, name and new-game value of each, in the order the save
// file stores them. Everything that holds or walks the progress expands this one list (GameData,
// GameData::ForEachField, GameManager, the test stand-ins), so a field added here is saved, loaded,
// held and dumped everywhere at once. PA_WearingOrnaments is the one field of its own kind: never
// set, stored as null, and not held by GameManager. Limits: `IntArray` must name std::vector<int32_t>
// where the list is expanded.
#pragma once

// FIELD(type, name, new-game value...) for each ordinary field; NULL_ARRAY(name) for the null one.
#define GAME_DATA_FIELDS(FIELD, NULL_ARRAY)                                  \
    FIELD(int32_t, Sound, 1)                                                 \
    FIELD(int32_t, Haptics, 1)                                               \
    FIELD(float, BarPercentage, 0.0f)                                        \
    FIELD(float, PromotionFillValue, 0.0f)                                   \
    FIELD(IntArray, UnlockedCharacters, IntArray{1, 0, 0, 0, 0, 0, 0, 0, 0}) \
    FIELD(IntArray, PADesk_Unlocked, IntArray{1, 0, 0})                      \
    FIELD(IntArray, BossCabin_Unlocked, IntArray(3))                         \
    FIELD(IntArray, Reception_Unlocked, IntArray(3))                         \
    FIELD(IntArray, MeetingRoom_Unlocked, IntArray(3))                       \
    FIELD(IntArray, Sports_Unlocked, IntArray(3))                            \
    FIELD(IntArray, OfficeWall_Unlocked, IntArray(3))                        \
    FIELD(IntArray, UnlockedBossArray, IntArray{1, 0, 0, 0, 0})              \
    FIELD(IntArray, UnlockedHairArray, IntArray{1, 0, 0, 0, 0, 0})           \
    FIELD(IntArray, UnlockedOrnamentArray, IntArray(4))                      \
    FIELD(IntArray, UnlockedPetsArray, IntArray(3))                          \
    NULL_ARRAY(PA_WearingOrnaments)                                          \
    FIELD(IntArray, StoryLockUnlockStatus, IntArray(6))                      \
    FIELD(IntArray, StoryUnlockAnim, IntArray(6))                            \
    FIELD(IntArray, StoryFillBarStatus, IntArray(6))                         \
    FIELD(IntArray, StoryFillRewardStatus_1, IntArray(4))                    \
    FIELD(IntArray, StoryFillRewardStatus_2, IntArray(4))                    \
    FIELD(IntArray, StoryFillRewardStatus_3, IntArray(4))                    \
    FIELD(IntArray, StoryFillRewardStatus_4, IntArray(4))                    \
    FIELD(IntArray, StoryFillRewardStatus_5, IntArray(4))                    \
    FIELD(IntArray, MobilePhoneAppsUnlocked, IntArray(6))                    \
    FIELD(IntArray, MobilePhoneAppsDataStore, IntArray(6))                   \
    FIELD(IntArray, MobilePhoneAvailableMessages, IntArray(6))               \
    FIELD(IntArray, EmailsPhoneReadDataStore, IntArray(20))                  \
    FIELD(IntArray, ExtraArray_1, IntArray(3))                               \
    FIELD(IntArray, ExtraArray_2, IntArray(4))                               \
    FIELD(IntArray, ExtraArray_3, IntArray(5))                               \
    FIELD(IntArray, ExtraArray_4, IntArray(6))                               \
    FIELD(IntArray, ExtraArray_5, IntArray(7))                               \
    FIELD(int32_t, CurrentLevel, 0)                                          \
    FIELD(int32_t, PrankCurrentLevel, 1)                                     \
    FIELD(int32_t, TotalLevelsPlayed, 1)                                     \
    FIELD(int32_t, TotalPrankLevelsPlayed, 1)                                \
    FIELD(int32_t, ItemsPurchased, 0)                                        \
    FIELD(int32_t, CharacterSelected, 1)                                     \
    FIELD(int32_t, BossSelectedIndex, 1)                                     \
    FIELD(int32_t, GameCoins, 250)                                           \
    FIELD(int32_t, UpgradeLevel, 0)                                          \
    FIELD(int32_t, PaDesk_Selected, 1)                                       \
    FIELD(int32_t, BossCabin_Selected, 0)                                    \
    FIELD(int32_t, Reception_Selected, 0)                                    \
    FIELD(int32_t, MeetingRoom_Selected, 0)                                  \
    FIELD(int32_t, Sports_Selected, 0)                                       \
    FIELD(int32_t, OfficeWall_Selected, 0)                                   \
    FIELD(int32_t, DressUnlokcedCount, 3)                                    \
    FIELD(int32_t, DressUnlokPercentage, 0)                                  \
    FIELD(int32_t, DogSelected, 1)                                           \
    FIELD(int32_t, SalaryRange, 0)                                           \
    FIELD(int32_t, TriviaLevelBarCount, 0)                                   \
    FIELD(int32_t, BossesUnlockedCount, 1)                                   \
    FIELD(int32_t, HairStylesUnlocked, 6)                                    \
    FIELD(int32_t, OrnamentsUnlocked, 0)                                     \
    FIELD(int32_t, PetsUnlocked, 0)                                          \
    FIELD(int32_t, ChooseFillingIndex, 1)                                    \
    FIELD(int32_t, Main_UnlockedPercentage, 0)                               \
    FIELD(int32_t, FillingPercentagevalue, 35)                               \
    FIELD(int32_t, HairSelected, 1)                                          \
    FIELD(int32_t, OrnamentSelected, 0)                                      \
    FIELD(int32_t, PlayerPromotionIndex, 1)                                  \
    FIELD(int32_t, RequiredOutfitIndex, 1)                                   \
    FIELD(int32_t, TriviaLevelsCompleted, 1)                                 \
    FIELD(int32_t, StoryLevelPlayingIndex, 1)                                \
    FIELD(int32_t, StoryLockAnimIndex, 0)                                    \
    FIELD(int32_t, AnglePAFillValue, 0)                                      \
    FIELD(int32_t, SavagePAFillValue, 0)                                     \
    FIELD(int32_t, MobilePhoneCarryMessageIndex, 0)                          \
    FIELD(int32_t, ExtraInteger_1, 0)                                        \
    FIELD(int32_t, ExtraInteger_2, 0)                                        \
    FIELD(int32_t, ExtraInteger_3, 0)                                        \
    FIELD(int32_t, ExtraInteger_4, 0)                                        \
    FIELD(int32_t, ExtraInteger_5, 0)                                        \
    FIELD(bool, ShowDirectStory, false)                                      \
    FIELD(bool, AngleRingEquiped, false)                                     \
    FIELD(bool, DevilHornsEquiped, false)                                    \
    FIELD(bool, AngleRingUnlocked, false)                                    \
    FIELD(bool, DevilHornsUnlocked, false)                                   \
    FIELD(bool, MidPathCompleted, false)                                     \
    FIELD(std::string, PlayerName, "")

// The 81 progress fields as members of a holder, value-initialised (the save fills them at start).
#define GAME_PROGRESS_MEMBER(type, name, ...) type name{};
// Expands to nothing, so the null array leaves no member in a holder. This has to agree with
// ForEachField<false>, which leaves out the same entry: GameData::From and CopyTo name each
// visited field on both sides, and a holder without one of those names would not compile.
#define GAME_DATA_SKIP(name)
// Expanded inside a class body, where IntArray must already be declared. The two helper macros are
// replaced only at that point, so they have to stay defined after this header, unlike the local
// ones GameData.h undefines. The new-game values in the list are dropped here: until the save is
// copied in, GameCoins is 0 and not 250, CharacterSelected is 0 and not 1, and the arrays are
// empty, not merely zeroed. Code that may run before then must check an array's size before
// indexing, and a GameData::From taken that early would record those blanks as progress.
#define GAME_PROGRESS_MEMBERS GAME_DATA_FIELDS(GAME_PROGRESS_MEMBER, GAME_DATA_SKIP)
