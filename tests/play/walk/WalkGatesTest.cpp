// The walk into the office on the level road's walk level: one row per walk of the level order,
// fresh and with its item owned; the office gate's draw; the walk's speed, pickups and end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/core/services/MyAdsManager.h"
#include "game/progression/walk/MidpathRewardPopups.h"
#include "tests/play/walk/WalkFixture.h"

using namespace walk;
using road::Road;

namespace {
using K = MidPointObject;

struct Row {
    // Only labels the failures. The walk itself is played on the level road's walk level, whose
    // position WalkLevel writes into the save.
    int position;
    K kind;
    // Counted from 1, so item 4 is entry 3 of its owned list and child 3 of its popup. It is 0 for
    // the office walks, whose slot comes from the draw in MidPath_Office_Index.
    int item;
};

// The walks of the level order (the dog walk of position 33 has its own test).
const Row kWalks[] = {
    {7, K::Closet, 2},           {12, K::Closet, 4},          {14, K::Jewelry, 1},       {20, K::Closet, 5},
    {22, K::Jewelry, 2},         {27, K::PersonalityTest, 1}, {31, K::HairStyle, 2},     {37, K::OfficeUpgrade, 0},
    {40, K::Jewelry, 3},         {43, K::HairStyle, 3},       {50, K::Closet, 6},        {57, K::PersonalityTest, 2},
    {60, K::Jewelry, 4},         {69, K::OfficeUpgrade, 0},   {75, K::Closet, 7},        {77, K::HairStyle, 4},
    {82, K::PersonalityTest, 3}, {84, K::HairStyle, 5},       {94, K::OfficeUpgrade, 0}, {105, K::HairStyle, 6},
    {109, K::OfficeUpgrade, 0},  {121, K::Closet, 3},
};

// What a kind's gate is, what it offers and how the save marks it owned and worn.
struct Kind {
    // Pointers to members, so that one test body can follow any kind through StartingMiniGame,
    // GameManager and GameData. `owned` and `worn` are set together or are both null; test `owned`
    // before using either.
    eng::Ref<eng::GameObject> StartingMiniGame::*gate;
    eng::Ref<eng::GameObject> GameManager::*popup;
    std::vector<int32_t> GameData::*owned;
    int32_t GameData::*worn;
};

// OfficeUpgrade has no single owned list, as its slots are spread over six, and the personality
// test gives no item, so both return null for `owned` and `worn`. A kind without a case of its own
// is treated as the personality test.
Kind KindOf(K kind) {
    switch (kind) {
        case K::Closet:
            return {&StartingMiniGame::Closet_3d, &GameManager::Midpath_Closet_Object, &GameData::UnlockedCharacters,
                    &GameData::CharacterSelected};
        case K::HairStyle:
            return {&StartingMiniGame::HairStyle_3d, &GameManager::Midpath_Hairstyle_Object,
                    &GameData::UnlockedHairArray, &GameData::HairSelected};
        case K::Jewelry:
            return {&StartingMiniGame::Jewelry_3d, &GameManager::Midpath_Jewelry_Object,
                    &GameData::UnlockedOrnamentArray, &GameData::OrnamentSelected};
        case K::OfficeUpgrade:
            return {&StartingMiniGame::OfficeUpgrade_3d, &GameManager::Midpath_Office_Object, nullptr, nullptr};
        default:
            return {&StartingMiniGame::PersonalityTest_3d, &GameManager::Midpath_PersonalityTest_Object, nullptr,
                    nullptr};
    }
}

// Every office slot owned, or all but `locked` (1 to 18).
void OwnOffice(GameData& save, int locked = 0) {
    std::vector<int32_t>* areas[] = {&save.PADesk_Unlocked,      &save.BossCabin_Unlocked, &save.Reception_Unlocked,
                                     &save.MeetingRoom_Unlocked, &save.Sports_Unlocked,    &save.OfficeWall_Unlocked};
    // Six areas of three slots each: slot 14 gives (14 - 1) / 3 = 4, Sports_Unlocked, and (14 - 1)
    // % 3 = 1, its second entry. Slots start at 1, so the default `locked` of 0 matches none and
    // the whole office is owned.
    for (int slot = 1; slot <= 18; ++slot) (*areas[(slot - 1) / 3])[(slot - 1) % 3] = slot == locked ? 0 : 1;
}

// Reads a slot by the same arithmetic as OwnOffice, so the two area lists must keep the same
// order. `slot` has to be 1 to 18: the 0 that MidPath_Office_Index holds when nothing is on offer
// would give index -1.
int32_t OfficeSlot(const GameData& save, int slot) {
    const std::vector<int32_t>* areas[] = {&save.PADesk_Unlocked,    &save.BossCabin_Unlocked,
                                           &save.Reception_Unlocked, &save.MeetingRoom_Unlocked,
                                           &save.Sports_Unlocked,    &save.OfficeWall_Unlocked};
    return (*areas[(slot - 1) / 3])[(slot - 1) % 3];
}

// The popup's child for the offered item, returned whether or not it is active, so the caller
// checks that. The office case reads MidPath_Office_Index and therefore needs the draw to have
// been made. Both the item and the slot count from 1 and the children from 0, hence the - 1.
eng::GameObject* Preview(const Row& row) {
    GameManager& gm = *GameManager::Instance;
    switch (row.kind) {
        case K::OfficeUpgrade:
            return gm.Midpath_Office_Object->GetComponent<Midpath_Office_Reward>()->UnlockOfficeParent->Child(
                GameManager::MidPath_Office_Index - 1);
        case K::PersonalityTest: return gm.Midpath_PersonalityTest_Object->Child(row.item - 1);
        default: {
            eng::GameObject* popup = (gm.*KindOf(row.kind).popup).Get();
            return popup->GetComponent<MidpathItemPopup>()->UnlockPlayerParent->Child(row.item - 1);
        }
    }
}
}  // namespace

// Each row is played twice. The first game owns the item (or the whole office) and must show no
// gate; the second starts from a default save, is held until the popup opens, then accepts and
// watches the video. The walk has to stop for the popup and go on after the reward.
TEST(Walk, EachWalkShowsItsGateUnlessOwnedAndTheVideoGivesAndWearsItsItem) {
    for (const Row& row : kWalks) {
        SCOPED_TRACE(testing::Message() << "position " << row.position);
        const Kind kind = KindOf(row.kind);
        {
            GameData owned;
            if (kind.owned) (owned.*kind.owned)[row.item - 1] = 1;
            if (row.kind == K::OfficeUpgrade) OwnOffice(owned);
            PlayHarness game = WalkLevel(owned);
            StartWalk(game, {row.kind, row.item});
            // The personality test has nothing to own, so its gate is expected even in this first
            // game.
            EXPECT_EQ(Shown(Live().*kind.gate), row.kind == K::PersonalityTest)
                << "a gate for an owned item is not shown";
            if (row.kind == K::OfficeUpgrade) {
                // With the 18 slots owned the draw finds none to offer and leaves 0.
                EXPECT_EQ(GameManager::MidPath_Office_Index, 0);
            }
        }
        PlayHarness game = WalkLevel({});
        StartWalk(game, {row.kind, row.item});
        ASSERT_TRUE(Shown(Live().*kind.gate)) << game.LogText();
        GameManager& gm = game.Manager();
        const eng::Ref<eng::GameObject> popup = gm.*kind.popup;
        ASSERT_TRUE(HoldUntil(game, popup)) << "the gate opens its popup";
        EXPECT_FALSE(Live().MidpathWalk);
        EXPECT_EQ(Live().PlayerAnimator->Speed, 0.0f) << "the rig stops";
        EXPECT_FALSE(Shown(Live().*kind.gate));
        EXPECT_EQ(MyAdsManager::CurrentUIState(), MyAdsManager::GameUIState::MIDPATH);
        eng::GameObject* preview = Preview(row);
        ASSERT_TRUE(preview);
        EXPECT_TRUE(preview->ActiveSelf()) << "the popup previews the offered item";
        if (row.kind == K::PersonalityTest) continue;  // its questions have their own test

        // Taken before the reward, so the check below looks at the slot that was on offer when the
        // popup opened.
        const int slot = GameManager::MidPath_Office_Index;
        // Accept alone gives nothing and leaves the popup up. The reward waits for the video to
        // finish as watched, and the frame after that must have closed the popup, restarted the
        // walk and saved.
        game.Tap(popup->Path() + "/Panel/Accept");
        EXPECT_TRUE(Shown(popup)) << "nothing before the video is watched";
        Watched(game);
        game.Step();
        EXPECT_FALSE(Shown(popup));
        EXPECT_TRUE(Live().MidpathWalk) << "the walk resumes";
        const std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved);
        const GameData& data = *saved;
        // An item must be both owned and worn: closet item 4 sets UnlockedCharacters[3] to 1 and
        // CharacterSelected to 4. The office has no worn field here, so only its slot is read
        // back.
        if (kind.owned) {
            EXPECT_EQ((data.*kind.owned)[row.item - 1], 1);
            EXPECT_EQ(data.*kind.worn, row.item);
        } else {
            EXPECT_EQ(OfficeSlot(data, slot), 1) << "office slot " << slot;
        }
    }
}

// Three separate games: an outfit that adds to the dress count, one that does not, and a
// hairstyle. The rig is looked at directly, because a correct save would not show that the figure
// on the path had changed.
TEST(Walk, TheWalkingRigIsReDressedByItsReward) {
    PlayHarness game = WalkLevel({});
    StartWalk(game, {K::Closet, 4});
    GameManager& gm = game.Manager();
    ASSERT_TRUE(HoldUntil(game, gm.Midpath_Closet_Object));
    // Held across the reward on purpose: the outfit must change on this same rig, with Outfit_4 on
    // and the starting Outfit_1 off.
    eng::GameObject& rig = Live().PlayerAnimator->Owner();
    const int dressesBefore = gm.DressUnlokcedCount;
    game.Tap("Closet/Panel/Accept");
    Watched(game);
    game.Step();
    EXPECT_TRUE(rig.Find("Outfits/Outfit_4")->ActiveSelf());
    EXPECT_FALSE(rig.Find("Outfits/Outfit_1")->ActiveSelf());
    EXPECT_EQ(gm.DressUnlokcedCount, dressesBefore + 1) << "an outfit above 2 counts";

    // Item 2 is the edge of the count: outfit 4 raised it by one, outfit 2 must leave it where it
    // was.
    PlayHarness plain = WalkLevel({});
    StartWalk(plain, {K::Closet, 2});
    ASSERT_TRUE(HoldUntil(plain, plain.Manager().Midpath_Closet_Object));
    const int plainBefore = plain.Manager().DressUnlokcedCount;
    plain.Tap("Closet/Panel/Accept");
    Watched(plain);
    plain.Step();
    EXPECT_EQ(plain.Manager().DressUnlokcedCount, plainBefore);

    PlayHarness hair = WalkLevel({});
    StartWalk(hair, {K::HairStyle, 3});
    ASSERT_TRUE(HoldUntil(hair, hair.Manager().Midpath_Hairstyle_Object));
    hair.Tap("Hairstyle/Panel/Accept");
    Watched(hair);
    hair.Step();
    EXPECT_TRUE(Live().PlayerAnimator->Owner().Find("Hips/Spine/Head/HairStyles/Hair_3")->ActiveSelf());
}

// The save is read with the popup open and again after NoThanks, so the comparison covers the
// refusal and nothing that happened on the way to the gate. Declining needs no video: the popup
// closes and the walk goes on at once.
TEST(Walk, DecliningGivesAndSavesNothingAndResumes) {
    for (K kind : {K::Closet, K::HairStyle, K::Jewelry, K::OfficeUpgrade}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PlayHarness game = WalkLevel({});
        StartWalk(game, {kind, 3});
        const eng::Ref<eng::GameObject> popup = game.Manager().*KindOf(kind).popup;
        ASSERT_TRUE(HoldUntil(game, popup));
        const std::optional<GameData> before = game.SavedData();
        game.Tap(popup->Path() + "/Panel/NoThanks");
        EXPECT_FALSE(Shown(popup));
        EXPECT_TRUE(Live().MidpathWalk);
        EXPECT_EQ(MyAdsManager::CurrentUIState(), MyAdsManager::GameUIState::HOME);
        const std::optional<GameData> after = game.SavedData();
        ASSERT_TRUE(before && after);
        EXPECT_EQ(after->UnlockedCharacters, before->UnlockedCharacters);
        EXPECT_EQ(after->UnlockedHairArray, before->UnlockedHairArray);
        EXPECT_EQ(after->UnlockedOrnamentArray, before->UnlockedOrnamentArray);
        EXPECT_EQ(after->Sports_Unlocked, before->Sports_Unlocked);
        EXPECT_EQ(after->MeetingRoom_Unlocked, before->MeetingRoom_Unlocked);
    }
}

// With one slot locked the draw has a single possible result, which makes it exact to check. Slot
// 14 must come up in the first game; in the second, slot 11 is accepted and followed to its area.
TEST(Walk, TheOfficeGateOffersALockedSlot) {
    {
        GameData save;
        OwnOffice(save, 14);
        PlayHarness game = WalkLevel(save);
        StartWalk(game, {K::OfficeUpgrade, 0});
        EXPECT_EQ(GameManager::MidPath_Office_Index, 14);
        EXPECT_TRUE(Shown(Live().OfficeUpgrade_3d));
        // Children count from 0 and slots from 1, so slot 14 is child 13 and the other 17 stay
        // hidden.
        for (int child = 0; child < 18; ++child)
            EXPECT_EQ(Live().OfficeObjectsParent->Child(child)->ActiveSelf(), child == 13) << child;
    }
    GameData save;
    OwnOffice(save, 11);
    PlayHarness game = WalkLevel(save);
    StartWalk(game, {K::OfficeUpgrade, 0});
    ASSERT_TRUE(HoldUntil(game, game.Manager().Midpath_Office_Object));
    game.Tap("Office/Panel/Accept");
    Watched(game);
    game.Step();
    // Slot 11 gives (11 - 1) / 3 = 3, the meeting room, and (11 - 1) % 3 = 1, its second entry.
    // The selection counts from 1, so it reads 2.
    EXPECT_EQ(game.Manager().MeetingRoom_Unlocked[1], 1);
    EXPECT_EQ(game.Manager().MeetingRoom_Selected, 2) << "slot 11 is the meeting room's item 2";
}

// Owning item 3 removes the gate, so nothing pauses the walk and its length can be timed: 18 at
// speed 2.5 takes 7.2 s. A gate on the way would stop her and spoil the measure.
TEST(Walk, HeldForTheWholePathItRunsAtTwoAndAHalfPicksUpCashAndStartsTheLevelOnce) {
    GameData save;
    save.UnlockedCharacters[2] = 1;  // the closet gate's item is owned: no gate on the way
    PlayHarness game = WalkLevel(save);
    StartWalk(game, {K::Closet, 3});
    const int cashBefore = game.Manager().GameCoins;
    const double from = game.GameTime();
    game.Press("Canvas/HoldToRun");
    EXPECT_EQ(Live().PlayerAnimator->Speed, 2.0f) << "she runs at double animation speed";
    ASSERT_TRUE(game.RunUntil([] { return LevelController::RumMiniGameCompleted; }, 15.0));
    const double seconds = game.GameTime() - from;
    game.Release();
    EXPECT_NEAR(seconds, 18.0 / 2.5, 0.1) << "the path is 18 long";
    EXPECT_EQ(game.Manager().GameCoins, cashBefore + 20) << "four pickups of 5";
    // Extra time after the end, so that a second opening of the level would show in LevelsOpened,
    // which must still be 1.
    game.Seconds(3.0);
    EXPECT_EQ(Road().LevelsOpened, 1);
    EXPECT_FALSE(Road().RunObjTemp) << "the walk is gone";
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    // Saved as done, so the walk is no longer due when this save is loaded again.
    EXPECT_TRUE(saved->MidPathCompleted);
    EXPECT_EQ(saved->GameCoins, cashBefore + 20) << "each pickup is saved";
}

// HoldUntil lets go only once the popup is open, so that release falls while the walk is paused
// and MoveSpeed keeps its 2.5. The animator does not follow it: its speed is back at 1 when the
// walk resumes. A release while she is walking brings MoveSpeed down to 1 and shows the hold hint
// again.
TEST(Walk, ARunKeepsItsSpeedAcrossAPauseAndAReleaseWalksAgain) {
    PlayHarness game = WalkLevel({});
    StartWalk(game, {K::Jewelry, 2});
    ASSERT_TRUE(HoldUntil(game, game.Manager().Midpath_Jewelry_Object));
    game.Tap("Jewelry/Panel/Accept");  // its release comes while the walk is paused
    Watched(game);
    game.Step();
    EXPECT_TRUE(Live().MidpathWalk);
    EXPECT_EQ(Live().MoveSpeed, 2.5f) << "the run speed stays across the pause";
    EXPECT_EQ(Live().PlayerAnimator->Speed, 1.0f);
    game.Press("Canvas/HoldToRun").Release();
    EXPECT_EQ(Live().MoveSpeed, 1.0f);
    EXPECT_EQ(Live().PlayerAnimator->GetInteger("Equals"), 1);
    EXPECT_TRUE(Shown(Live().HoldToRunObj));
}

// Nobody holds the screen here, so she walks the path of 18 at speed 1, about 18 s, which the 25 s
// limit leaves room for.
TEST(Walk, WithTheWalkDoneTheDoorsCloseAndTheOfficeSignGoes) {
    GameData save;
    save.UnlockedCharacters[2] = 1;
    PlayHarness game = WalkLevel(save);
    StartWalk(game, {K::Closet, 3});
    GameManager& gm = game.Manager();
    EXPECT_TRUE(Shown(gm.OfficeTextObj));
    EXPECT_NEAR(gm.DoorEntrance_2->Euler().z, 90.0f, 0.01f) << "the doors stand open";
    ASSERT_TRUE(game.RunUntil([] { return LevelController::RumMiniGameCompleted; }, 25.0));
    // The doors and the sign are checked a frame after the flag is set, which gives the level its
    // turn to react to the walk's end.
    game.Step();
    EXPECT_FALSE(Shown(gm.OfficeTextObj));
    EXPECT_NEAR(gm.DoorEntrance_1->Euler().z, 0.0f, 0.01f);
}

// The walk stands still while the popup is open, so the pickup is brought to the rig instead of
// the rig to the pickup. It must pay its 5 and save them straight away, without waiting for the
// popup to be answered.
TEST(Walk, APickupTouchedWhileThePopupIsOpenStillPays) {
    PlayHarness game = WalkLevel({});
    StartWalk(game, {K::HairStyle, 2});
    ASSERT_TRUE(HoldUntil(game, game.Manager().Midpath_Hairstyle_Object));
    // Read once the popup is open, so cash collected on the way to the gate is already in it and
    // the difference is this one pickup.
    const int before = game.Manager().GameCoins;
    eng::GameObject* cash = Road().RunObjTemp->Find("Cash/Cash_4");
    ASSERT_TRUE(cash && cash->ActiveSelf());
    cash->SetPosition(Live().PlayerAnimator->Owner().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    game.Step(3);
    EXPECT_FALSE(cash->ActiveSelf());
    EXPECT_EQ(game.Manager().GameCoins, before + 5);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->GameCoins, before + 5);
}
