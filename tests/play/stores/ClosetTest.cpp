// The closet played through its cards at the indoor-rain prank's opening: what cash buys and what
// it refuses, what a new game owns, the meter outfits, the ring and the horns, a purchase's pose,
// and videos watched or not; the save is read after every purchase.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/progression/UpgradeCharacterController.h"
#include "tests/play/stores/StoresFixture.h"

using namespace stores;

namespace {
// Outfit(2, "Buy/Cash") ends in "Item_2/Buy/Cash". An empty part leaves "Item_2/", a prefix to
// which the tests append further parts.
std::string Outfit(int n, const char* part) { return std::string(kOutfits) + "Item_" + std::to_string(n) + "/" + part; }
std::string Hair(int n, const char* part) { return std::string(kHair) + "Item_" + std::to_string(n) + "/" + part; }
// Takes the card's name and not a number, because the ring and the horns sit on cards called Halo
// and Horns beside the numbered ones.
std::string Jewel(const std::string& card, const char* part) { return std::string(kJewellery) + card + "/" + part; }

// The closet at the prank's opening with this much cash.
struct Closet {
    PlayHarness game;
    // `shape` edits the save before the game reaches the prank; an empty one leaves a new game's
    // values. The HUD's buttons must be up before the closet can be opened.
    explicit Closet(const std::function<void(GameData&)>& shape = {}) : game(AtPrank(shape)) {
        WaitForUpgradeButtons(game);
        OpenCloset(game);
    }
    // Returns a copy, so a test has to call it again after a purchase to see the change.
    GameData Saved() const { return *game.SavedData(); }
    // The figure of an outfit, shown or not.
    eng::GameObject& Figure(int outfit) const {
        auto* closet = game.Find("Canvas/ClosetPage")->GetComponent<UpgradeCharacterController>();
        // Outfits are counted from 1 and the array from 0: outfit 4 is entry 3.
        return *closet->AllCharacters.at(static_cast<size_t>(outfit - 1));
    }
    // The animator sits on the figure, so its history covers one outfit and a pose must be looked
    // for on the figure that is shown.
    eng::Animator& Poses(int outfit) const { return *Figure(outfit).GetComponent<eng::Animator>(); }
    PlayerHoldingObjects& Props(int outfit) const { return *Figure(outfit).GetComponent<PlayerHoldingObjects>(); }
};
}  // namespace

TEST(Closet, CashBuysWhatItCoversAndRefusesTheRestWithTheHudNotice) {
    Closet closet([](GameData& s) { s.GameCoins = 300; });
    PlayHarness& game = closet.game;

    game.Tap(Outfit(2, "Buy/Cash"));
    GameData saved = closet.Saved();
    // Outfit 2 costs 250, so 300 leaves 50. That remainder is what makes the hairstyle below too
    // dear.
    EXPECT_EQ(saved.GameCoins, 50);
    // Outfit 2 is entry 1 of the array, while CharacterSelected below counts from 1.
    EXPECT_EQ(saved.UnlockedCharacters, (GameData::IntArray{1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.CharacterSelected, 2);
    EXPECT_EQ(TextOf(game, "Hud/Cash/Text"), "50");
    EXPECT_FALSE(game.IsShown("Hud/NotEnoughCoins"));

    game.Tap(std::string(kCloset) + "Tab_2");
    game.Tap(Hair(3, "Buy/Cash"));
    EXPECT_TRUE(game.IsShown("Hud/NotEnoughCoins"));
    // Exactly one log line, so a single tap is refused once.
    EXPECT_EQ(game.CountLogged("Not Enough Cash"), 1);
    saved = closet.Saved();
    EXPECT_EQ(saved.GameCoins, 50) << "nothing changes";
    EXPECT_EQ(saved.UnlockedHairArray, (GameData::IntArray{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.HairSelected, 1);
    EXPECT_TRUE(game.IsShown(Hair(3, "Buy"))) << "still for sale";
    game.Seconds(1.6);
    EXPECT_FALSE(game.IsShown("Hud/NotEnoughCoins")) << "the notice goes by itself";
}

TEST(Closet, ANewGameOwnsOutfitAndHairstyleOneAndWearsNoOrnament) {
    Closet closet;
    PlayHarness& game = closet.game;
    // Owned and worn: the worn mark, no price.
    struct Owned {
        const char* tab;
        std::string card;
    };
    for (const Owned& o : {Owned{"Tab_1", Outfit(1, "")}, Owned{"Tab_2", Hair(1, "")}}) {
        game.Tap(std::string(kCloset) + o.tab);
        EXPECT_TRUE(game.IsShown(o.card + "Equip/Worn")) << o.card;
        EXPECT_FALSE(game.IsShown(o.card + "Buy")) << o.card;
        // Cutting the last two characters, "1/", and adding "2/Buy" turns "Item_1/" into
        // "Item_2/Buy". This relies on a one-digit item number.
        EXPECT_TRUE(game.IsShown(o.card.substr(0, o.card.size() - 2) + "2/Buy")) << "the next one is for sale";
    }
    game.Tap(std::string(kCloset) + "Tab_3");
    EXPECT_EQ(TextOf(game, Jewel("Item_1", "Buy/Cash/Text")), "250");
    for (int n = 1; n <= 4; ++n) {
        const std::string card = "Item_" + std::to_string(n);
        EXPECT_TRUE(game.IsShown(Jewel(card, "Buy"))) << card;
        EXPECT_FALSE(game.IsShown(Jewel(card, "Equip"))) << card;
        // OrnamentsWearing counts from 0, so ornament n is entry n - 1. The figure looked at is
        // outfit 1, the one a new game wears.
        EXPECT_FALSE(closet.Props(1).OrnamentsWearing[static_cast<size_t>(n - 1)]->ActiveSelf()) << "ornament " << n;
    }
    // Ornaments are numbered from 1, so 0 means that none is worn.
    EXPECT_EQ(closet.Saved().OrnamentSelected, 0);
}

TEST(Closet, TheMeterOutfitsShowTheirLockUntilEarnedThenTheirEquipElement) {
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "earned" : "locked");
        // Entry 7 is outfit 8. Outfit 9 is left as it is in both rounds, so its lock shows that
        // earning one meter outfit does not open the other.
        Closet closet([&](GameData& s) { s.UnlockedCharacters[7] = earned ? 1 : 0; });
        PlayHarness& game = closet.game;
        EXPECT_EQ(game.IsShown(Outfit(8, "Lock")), !earned);
        EXPECT_FALSE(game.IsShown(Outfit(8, "Buy"))) << "never sold";
        EXPECT_EQ(game.IsShown(Outfit(8, "Equip/Wear")), earned);
        EXPECT_TRUE(game.IsShown(Outfit(9, "Lock"))) << "the devil outfit is not earned";
    }
}

TEST(Closet, TheRingAndTheHornsAreWornOneAtATime) {
    // Both are unlocked in the save beforehand, so the two cards offer Equip/Wear and the test can
    // go straight to switching between them.
    Closet closet([](GameData& s) {
        s.AngleRingUnlocked = true;
        s.DevilHornsUnlocked = true;
    });
    PlayHarness& game = closet.game;
    game.Tap(std::string(kCloset) + "Tab_3");
    EXPECT_FALSE(game.IsShown(Jewel("Halo", "Lock")));
    struct Step {
        const char* tap;
        bool ring;
    };
    // The third step returns to the ring, which proves the exchange in both directions. The tapped
    // item is never the worn one, so its Equip/Wear element is there to tap.
    for (const Step& s : {Step{"Halo", true}, Step{"Horns", false}, Step{"Halo", true}}) {
        SCOPED_TRACE(s.tap);
        game.Tap(Jewel(s.tap, "Equip/Wear"));
        const GameData saved = closet.Saved();
        EXPECT_EQ(saved.AngleRingEquiped, s.ring);
        EXPECT_EQ(saved.DevilHornsEquiped, !s.ring);
        EXPECT_EQ(game.IsShown(Jewel("Halo", "Equip/Worn")), s.ring);
        EXPECT_EQ(game.IsShown(Jewel("Horns", "Equip/Worn")), !s.ring);
        // The save and the cards could agree while the figure is wrong, so the objects on the head
        // of outfit 1 are checked as well.
        EXPECT_EQ(game.IsShown("Outfit_1/Hips/Spine/Head/AngleRing"), s.ring);
        EXPECT_EQ(game.IsShown("Outfit_1/Hips/Spine/Head/DevilHorns"), !s.ring);
    }
}

TEST(Closet, ABuyWearsTheItemAndPlaysOneOfTheThreePoses) {
    Closet closet([](GameData& s) { s.GameCoins = 5000; });
    PlayHarness& game = closet.game;
    struct Buy {
        std::string tab, card;
        std::string worn;  // what the shown figure wears then
    };
    // The outfit comes first: the later two rows look for their item on the head of Outfit_4, and
    // the poses are read from that figure's animator.
    const Buy buys[] = {
        {"Tab_1", Outfit(4, ""), "ClosetRig/Player/Outfit_4"},
        {"Tab_2", Hair(6, ""), "Outfit_4/Hips/Spine/Head/HairStyles/Hair_6"},
        {"Tab_3", Jewel("Item_2", ""), "Outfit_4/Hips/Spine/Head/Ornament_2"},
    };
    for (const Buy& b : buys) {
        SCOPED_TRACE(b.card);
        game.Tap(std::string(kCloset) + b.tab);
        // Clearing before the purchase keeps the pose of the previous row from counting for this
        // one.
        closet.Poses(4).ClearHistory();
        game.Tap(b.card + "Buy/Cash");
        EXPECT_TRUE(game.IsShown(b.card + "Equip/Worn"));
        EXPECT_TRUE(game.IsShown(b.worn));
        bool posed = false;
        // Other kinds of record are skipped, and a cross-fade to any other state fails. The three
        // names are all accepted, so the test does not depend on which pose is picked.
        for (const eng::AnimatorRecord& r : closet.Poses(4).History()) {
            if (r.kind != eng::AnimatorRecord::Kind::CrossFade) continue;
            EXPECT_TRUE(r.name == "Select1" || r.name == "Select2" || r.name == "Select3") << r.name;
            posed = true;
        }
        // Without this flag an empty history would pass, since the loop would check nothing.
        EXPECT_TRUE(posed) << "no pose";
    }
    EXPECT_FALSE(closet.Figure(1).ActiveSelf()) << "one figure at a time";
    const GameData saved = closet.Saved();
    // The prices of outfit 4, hairstyle 6 and ornament 2 come to 4000, which leaves 1000.
    EXPECT_EQ(saved.GameCoins, 5000 - 1000 - 2500 - 500);
    EXPECT_EQ(saved.CharacterSelected, 4);
    EXPECT_EQ(saved.HairSelected, 6);
    EXPECT_EQ(saved.OrnamentSelected, 2);
    EXPECT_EQ(saved.UnlockedOrnamentArray, (GameData::IntArray{0, 1, 0, 0}));

    // Wearing an owned item again: the pose fades in over a tenth of the state it leaves.
    game.Tap(std::string(kCloset) + "Tab_1");
    game.Tap(Outfit(1, "Equip/Wear"));
    ASSERT_TRUE(closet.Figure(1).ActiveSelf());
    const eng::AnimatorRecord* fade = nullptr;
    // Later matches overwrite earlier ones, so this ends on the last cross-fade recorded.
    for (const eng::AnimatorRecord& r : closet.Poses(1).History())
        if (r.kind == eng::AnimatorRecord::Kind::CrossFade) fade = &r;
    // Stops the test here when there was no cross-fade, because the next line reads through the
    // pointer.
    ASSERT_NE(fade, nullptr) << "no pose";
    // The length is relative to the state being left: a tenth of 2 seconds is 0.2 seconds.
    EXPECT_NEAR(fade->seconds, 0.1f * 2.0f, 1e-4f) << "a tenth of the two-second idle it leaves";
    EXPECT_EQ(closet.Saved().CharacterSelected, 1);
}

// Watched grants, closed early does not; an advert error grants too, as the facade has always done.
TEST(Closet, AVideoGrantsTheItemWhenWatchedOrOnTheServicesErrorButNotWhenClosedEarly) {
    struct Case {
        eng::AdOutcome outcome;
        bool owned;
        const char* name;
    };
    for (const Case& c : {Case{eng::AdOutcome::Closed, false, "closed early"},
                          Case{eng::AdOutcome::Watched, true, "watched"}, Case{eng::AdOutcome::Error, true, "error"}}) {
        SCOPED_TRACE(c.name);
        // A new game for each outcome, so an outfit granted in one round cannot count in the next.
        Closet closet;
        PlayHarness& game = closet.game;
        game.Tap(Outfit(6, "Buy/Video"));
        EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(closet_store)"));
        // The request stays open until the fake is told how it ended; the step after it gives the
        // game a frame before the save is read.
        game.Adverts().FinishLast(c.outcome);
        game.Step(1);
        const GameData saved = closet.Saved();
        // Outfit 6 is entry 5. When it is granted it is also put on, otherwise outfit 1 stays
        // selected.
        EXPECT_EQ(saved.UnlockedCharacters[5], c.owned ? 1 : 0);
        EXPECT_EQ(saved.CharacterSelected, c.owned ? 6 : 1);
        EXPECT_EQ(saved.GameCoins, 250) << "free in cash";
        EXPECT_EQ(game.IsShown(Outfit(6, "Equip/Worn")), c.owned);
    }
}

TEST(Closet, NoVideoReadyShowsTheNoVideoPopupAndGrantsNothing) {
    Closet closet;
    PlayHarness& game = closet.game;
    // Set before the tap, so the request finds no video. It still goes out under the hairstyle
    // placement and is answered with the popup.
    game.Adverts().SetRewardedReady(false);
    game.Tap(std::string(kCloset) + "Tab_2");
    game.Tap(Hair(5, "Buy/Video"));
    EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(hairstyle_store)"));
    EXPECT_TRUE(game.Called("DisplayNoAdPopup()"));
    EXPECT_EQ(closet.Saved().UnlockedHairArray[4], 0);
}
