// The save record: its members in the order old files hold them, the values of a new game, and
// what a readable but odd record turns into.
#include <gtest/gtest.h>

#include "engine/store/NrbfReader.h"
#include "game/core/GameData.h"
#include "tests/game/save/SaveTestKit.h"

namespace {

// The member names and kinds as files on players' devices hold them: i int, f float, a int[], b bool, s string.
const std::vector<std::pair<const char*, char>> kMembers = {
    {"Sound", 'i'},
    {"Haptics", 'i'},
    {"BarPercentage", 'f'},
    {"PromotionFillValue", 'f'},
    {"UnlockedCharacters", 'a'},
    {"PADesk_Unlocked", 'a'},
    {"BossCabin_Unlocked", 'a'},
    {"Reception_Unlocked", 'a'},
    {"MeetingRoom_Unlocked", 'a'},
    {"Sports_Unlocked", 'a'},
    {"OfficeWall_Unlocked", 'a'},
    {"UnlockedBossArray", 'a'},
    {"UnlockedHairArray", 'a'},
    {"UnlockedOrnamentArray", 'a'},
    {"UnlockedPetsArray", 'a'},
    {"PA_WearingOrnaments", 'a'},
    {"StoryLockUnlockStatus", 'a'},
    {"StoryUnlockAnim", 'a'},
    {"StoryFillBarStatus", 'a'},
    {"StoryFillRewardStatus_1", 'a'},
    {"StoryFillRewardStatus_2", 'a'},
    {"StoryFillRewardStatus_3", 'a'},
    {"StoryFillRewardStatus_4", 'a'},
    {"StoryFillRewardStatus_5", 'a'},
    {"MobilePhoneAppsUnlocked", 'a'},
    {"MobilePhoneAppsDataStore", 'a'},
    {"MobilePhoneAvailableMessages", 'a'},
    {"EmailsPhoneReadDataStore", 'a'},
    {"ExtraArray_1", 'a'},
    {"ExtraArray_2", 'a'},
    {"ExtraArray_3", 'a'},
    {"ExtraArray_4", 'a'},
    {"ExtraArray_5", 'a'},
    {"CurrentLevel", 'i'},
    {"PrankCurrentLevel", 'i'},
    {"TotalLevelsPlayed", 'i'},
    {"TotalPrankLevelsPlayed", 'i'},
    {"ItemsPurchased", 'i'},
    {"CharacterSelected", 'i'},
    {"BossSelectedIndex", 'i'},
    {"GameCoins", 'i'},
    {"UpgradeLevel", 'i'},
    {"PaDesk_Selected", 'i'},
    {"BossCabin_Selected", 'i'},
    {"Reception_Selected", 'i'},
    {"MeetingRoom_Selected", 'i'},
    {"Sports_Selected", 'i'},
    {"OfficeWall_Selected", 'i'},
    {"DressUnlokcedCount", 'i'},
    {"DressUnlokPercentage", 'i'},
    {"DogSelected", 'i'},
    {"SalaryRange", 'i'},
    {"TriviaLevelBarCount", 'i'},
    {"BossesUnlockedCount", 'i'},
    {"HairStylesUnlocked", 'i'},
    {"OrnamentsUnlocked", 'i'},
    {"PetsUnlocked", 'i'},
    {"ChooseFillingIndex", 'i'},
    {"Main_UnlockedPercentage", 'i'},
    {"FillingPercentagevalue", 'i'},
    {"HairSelected", 'i'},
    {"OrnamentSelected", 'i'},
    {"PlayerPromotionIndex", 'i'},
    {"RequiredOutfitIndex", 'i'},
    {"TriviaLevelsCompleted", 'i'},
    {"StoryLevelPlayingIndex", 'i'},
    {"StoryLockAnimIndex", 'i'},
    {"AnglePAFillValue", 'i'},
    {"SavagePAFillValue", 'i'},
    {"MobilePhoneCarryMessageIndex", 'i'},
    {"ExtraInteger_1", 'i'},
    {"ExtraInteger_2", 'i'},
    {"ExtraInteger_3", 'i'},
    {"ExtraInteger_4", 'i'},
    {"ExtraInteger_5", 'i'},
    {"ShowDirectStory", 'b'},
    {"AngleRingEquiped", 'b'},
    {"DevilHornsEquiped", 'b'},
    {"AngleRingUnlocked", 'b'},
    {"DevilHornsUnlocked", 'b'},
    {"MidPathCompleted", 'b'},
    {"PlayerName", 's'},
};

// Gives the letter that kMembers uses for a type. A value outside the five cases falls through to
// '?', which no row of the table holds, so an unexpected kind fails the comparison.
char KindOf(eng::NrbfType type) {
    switch (type) {
        case eng::NrbfType::Int32: return 'i';
        case eng::NrbfType::Single: return 'f';
        case eng::NrbfType::Boolean: return 'b';
        case eng::NrbfType::String: return 's';
        case eng::NrbfType::Int32Array: return 'a';
    }
    return '?';
}

// Finds the first member of that name, or null if there is none. The pointer leads into r.members,
// so adding or erasing members can make it invalid; use it at once, as the test below does.
eng::NrbfMember* Member(eng::NrbfRecord& r, std::string_view name) {
    for (eng::NrbfMember& m : r.members) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace

TEST(GameData, RecordHoldsThe82MembersInTheirOrderAndKinds) {
    const eng::NrbfRecord record = GameData().ToRecord();
    EXPECT_EQ(record.className, "GameData");
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(record.members.size(), kMembers.size());
    // The table is held to a fixed count as well, so dropping a member from both the record and
    // the table would still fail.
    ASSERT_EQ(kMembers.size(), 82u);
    for (size_t i = 0; i < kMembers.size(); ++i) {
        // Names are compared position by position, so two members swapped fail even though both
        // are present. The message counts from 1: Sound is member 1.
        EXPECT_EQ(record.members[i].name, kMembers[i].first) << "member " << i + 1;
        EXPECT_EQ(KindOf(record.members[i].type), kMembers[i].second) << kMembers[i].first;
    }
}

TEST(GameData, ANewGameHasTheNewGameValues) {
    const GameData d;
    EXPECT_EQ(d.GameCoins, 250);
    EXPECT_EQ(d.CurrentLevel, 0);
    EXPECT_EQ(d.TotalLevelsPlayed, 1);
    EXPECT_EQ(d.DressUnlokcedCount, 3);
    EXPECT_EQ(d.HairStylesUnlocked, 6);
    EXPECT_EQ(d.FillingPercentagevalue, 35);
    EXPECT_EQ(d.PlayerName, "");
    // This field can be null, and in a new game it is: no array at all, which is not the same as
    // an empty one.
    EXPECT_FALSE(d.PA_WearingOrnaments);
    EXPECT_EQ(d.UnlockedCharacters, (GameData::IntArray{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.UnlockedBossArray, (GameData::IntArray{1, 0, 0, 0, 0}));
    // Parentheses make twenty zeros; braces would make one element holding 20.
    EXPECT_EQ(d.EmailsPhoneReadDataStore, GameData::IntArray(20));
    EXPECT_EQ(d.ExtraArray_5.size(), 7u);
    EXPECT_EQ(d.StoryFillRewardStatus_5.size(), 4u);
}

TEST(GameData, AHolderOfTheSameFieldsCarriesAll81) {
    GameData played = Played();
    // Given a value here so that its loss on the way through the holder can be seen. It is the one
    // of the 82 members that the holder does not carry.
    played.PA_WearingOrnaments = GameData::IntArray{1};
    ProgressHolder holder;
    played.CopyTo(holder);
    EXPECT_EQ(holder.GameCoins, played.GameCoins);
    // The two escaped bytes are one letter in UTF-8, so this also checks that text outside ASCII
    // is carried unchanged.
    EXPECT_EQ(holder.PlayerName, "Zo\xC3\xAB");

    GameData copied = GameData::From(holder);
    EXPECT_FALSE(copied.PA_WearingOrnaments);  // the holder has none; the record keeps it null
    // Clearing it on the expected side leaves the comparison below to cover the other 81 members.
    played.PA_WearingOrnaments.reset();
    EXPECT_EQ(copied, played);
}

// Each edit damages one member in its own way, then FromRecord must give usable values and list
// what it mended. Arrays that are null or short are the main case, since later code indexes them
// without looking at their length.
TEST(GameData, OddMembersAreMendedToWhatLaterCodeCanIndex) {
    eng::NrbfRecord r = Played().ToRecord();
    const GameData played = Played();
    Member(r, "UnlockedCharacters")->int32s.reset();
    // Two of six elements: the saved 2 and 1 must stay in front and only the missing four be
    // filled in.
    Member(r, "StoryLockUnlockStatus")->int32s = GameData::IntArray{2, 1};
    // An empty array is not a null one: it is reported as "0 of 6" and filled up from the first
    // element.
    Member(r, "UnlockedHairArray")->int32s = GameData::IntArray{};
    Member(r, "PlayerName")->string.reset();
    // Accepted as it stands, with no entry in the mended list, although a new game has null here.
    Member(r, "PA_WearingOrnaments")->int32s = GameData::IntArray{5};
    // Only the type tag changes. The mismatch alone must keep the member from being read as an
    // integer, and the report names both the type found and the one wanted.
    Member(r, "Haptics")->type = eng::NrbfType::Single;
    // Index 40 counts from 0, so this is the 41st row of kMembers. It holds only because no member
    // has been added or removed yet; a new member placed earlier in the record would shift it.
    r.members.erase(r.members.begin() + 40);  // GameCoins
    // A member the game does not know must be passed over, and it does not appear among the mended
    // ones.
    r.AddInt32("SomethingNewer", 1);

    std::vector<std::string> mended;
    const GameData d = GameData::FromRecord(r, &mended);
    EXPECT_EQ(d.UnlockedCharacters, GameData().UnlockedCharacters);
    EXPECT_EQ(d.StoryLockUnlockStatus, (GameData::IntArray{2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(d.UnlockedHairArray, GameData().UnlockedHairArray);  // padded with the new-game values
    EXPECT_EQ(d.PlayerName, "");
    EXPECT_EQ(d.GameCoins, 250);
    EXPECT_EQ(d.Haptics, 1);
    EXPECT_EQ(d.PA_WearingOrnaments, (GameData::IntArray{5}));
    EXPECT_EQ(d.EmailsPhoneReadDataStore, played.EmailsPhoneReadDataStore);  // longer than new: kept
    EXPECT_EQ(d.EmailsPhoneReadDataStore.size(), 21u);
    EXPECT_EQ(d.CurrentLevel, played.CurrentLevel);
    // The entries follow the order of the members in the record and not that of the edits above:
    // Haptics was changed late but comes first. The longer mail array is absent because nothing in
    // it was mended.
    EXPECT_EQ(mended, (std::vector<std::string>{"Haptics is Single, not Int32", "UnlockedCharacters null",
                                                "UnlockedHairArray 0 of 6", "StoryLockUnlockStatus 2 of 6",
                                                "GameCoins missing", "PlayerName null"}));

    // A record the game wrote itself needs nothing mended, and a null PA_WearingOrnaments stays null.
    mended.clear();
    // Repeats the reading with an undamaged record, with the list cleared first so that it speaks
    // for this call alone.
    EXPECT_EQ(GameData::FromRecord(played.ToRecord(), &mended), played);
    EXPECT_TRUE(mended.empty());
    EXPECT_FALSE(GameData::FromRecord(played.ToRecord()).PA_WearingOrnaments);
}
