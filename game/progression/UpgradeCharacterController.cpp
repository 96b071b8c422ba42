/*
 * Runs the wardrobe page, where outfits, hairstyles and ornaments are bought with coins or a
 * rewarded video and then worn. The three sorts share one set of routines, each driven by a Kind
 * record that says which widgets, prices and save fields to use. Coin purchases and the _Video
 * methods end in Unlock, which selects the item, saves and redraws the cards. Item numbers passed
 * in count from 1, while the arrays count from 0. The angel and devil accessories stand apart,
 * with their own flags and buttons.
 */
#include "game/progression/UpgradeCharacterController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/LoadLevelsOrderData.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/ShowOneOf.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"
#include "game/core/services/MyAdsManager.h"
#include "game/progression/StoreCards.h"

using RV = MyAdsManager::RVLocations;
using Self = UpgradeCharacterController;

// Describes one sort of item through pointers to members, so the shared routines work on the right
// arrays without a branch per sort. The record holds no item data itself: each pointer is applied
// to this page, the price table or the game manager when it is used.
struct UpgradeCharacterController::Kind {
    // Used only in log messages.
    const char* name;
    ObjectList Self::*priceButtons;
    ObjectList Self::*equipObjects;
    ObjectList Self::*lockObjects;
    TextList Self::*priceTexts;
    IntArray Self::*prices;
    // The alert image that ShowSoldItems turns on when an item not yet owned is affordable.
    ObjectRef Self::*badge;
    // The price list in LoadLevelsOrderData that Awake copies into the page's own array.
    std::vector<int> LoadLevelsOrderData::*table;
    // One entry per item in the manager, where 1 means owned.
    IntArray GameManager::*unlocked;
    // The number of the item worn, counted from 1, unlike the positions in the arrays.
    int32_t GameManager::*selected;
    RV placement;
    // True when an item is a whole figure to switch to; false when it is something the figures
    // wear. ShowLook chooses by it.
    bool outfits;
};

namespace {
using store_cards::At;
using store_cards::ShowChosen;

bool Owned(const std::vector<int32_t>& unlocked, int i) { return At(unlocked, i) == 1; }

// The shared guard of the methods that need the save: it warns and returns null, and the caller
// then leaves without changing anything.
GameManager* Manager() {
    if (!GameManager::Instance) eng::Log::Warning("UpgradeCharacterController: no GameManager in the scene");
    return GameManager::Instance.Get();
}
}  // namespace

// Built once on the first call and kept for the whole run. PurchaseWithVideo depends on that, as
// its callback holds the record's address until the reward arrives. The values follow the order of
// the fields in Kind, so a new field must be added at the same place in all three records.
const UpgradeCharacterController::Kind& Self::Outfits() const {
    static const Kind kind{"outfit",
                           &Self::PriceButtons,
                           &Self::EquipObjects,
                           &Self::LockObjects,
                           &Self::PriceTexts,
                           &Self::PriceOfCharacters,
                           &Self::AlertImage_Closet,
                           &LoadLevelsOrderData::CharacterPricesData,
                           &GameManager::UnlockedCharacters,
                           &GameManager::CharacterSelected,
                           RV::closet_store,
                           true};
    return kind;
}

// The same layout as the outfits, with false at the end: a hairstyle is drawn on the figures and
// is not a figure of its own.
const UpgradeCharacterController::Kind& Self::Hairstyles() const {
    static const Kind kind{"hairstyle",
                           &Self::PriceButtons_Hair,
                           &Self::EquipObjects_Hair,
                           &Self::LockObjects_Hair,
                           &Self::PriceText_Hairs,
                           &Self::PriceOfCharacters_Hair,
                           &Self::AlertImage_Hair,
                           &LoadLevelsOrderData::HairStylePricesData,
                           &GameManager::UnlockedHairArray,
                           &GameManager::HairSelected,
                           RV::hairstyle_store,
                           false};
    return kind;
}

// The ornament widgets go by Watch and Jewellery in the page's fields; all of them belong to this
// one sort.
const UpgradeCharacterController::Kind& Self::Ornaments() const {
    static const Kind kind{"ornament",
                           &Self::PriceButtons_Watch,
                           &Self::EquipObjects_Watch,
                           &Self::LockObjects_Watch,
                           &Self::PriceText_Watch,
                           &Self::PriceOfCharacters_Watch,
                           &Self::AlertImage_Jewellery,
                           &LoadLevelsOrderData::OrnamentsPricesData,
                           &GameManager::UnlockedOrnamentArray,
                           &GameManager::OrnamentSelected,
                           RV::jewellery_store,
                           false};
    return kind;
}

// ---- the page ----

void Self::Awake() {
    if (!LoadLevelsOrderData::Instance) {
        eng::Log::Error("UpgradeCharacterController: no LoadLevelsOrderData in the scene; every item is priced 0");
    }
    for (const Kind* kind : {&Outfits(), &Hairstyles(), &Ornaments()}) {
        // The arrow binds tighter than the member-pointer operator, so kind->prices is read first
        // and then applied to this page. It is a reference, so the assignment below replaces the
        // page's own array.
        IntArray& prices = this->*kind->prices;
        prices = LoadLevelsOrderData::Instance ? (*LoadLevelsOrderData::Instance).*kind->table : IntArray{};
        const TextList& texts = this->*kind->priceTexts;
        for (int i = 0; i < static_cast<int>(prices.size()); ++i)
            uirefs::SetText(At(texts, i), std::to_string(prices[i]));
    }
}

// Draws the page anew from the save each time it is enabled, so coins or items gained elsewhere
// show up. The figure is chosen first, then its hair and ornament, then the cards.
void Self::OnEnable() {
    GameManager* gm = Manager();
    if (!gm) return;
    ShowSelectedCharacter(gm->CharacterSelected);
    // The argument is not used; the call refreshes what the figures wear.
    ShowSelectedHairOrnament(0);
    ShowRequiredPage(1);
    ShowPriceButtons();
    ShowPriceButtons_Hair();
    ShowPriceButtons_Ornament();
    ShowAngleDevilStatus();
}

void Self::ShowRequiredPage(int index) {
    // Everything is switched off before one page and its tab image are switched on, so the page
    // shown before needs no record.
    for (const ObjectRef& page : AllParentObjects) uirefs::SetActive(page, false);
    for (const ObjectRef& image : SelectedImages) uirefs::SetActive(image, false);
    uirefs::SetActive(At(AllParentObjects, index - 1), true);
    uirefs::SetActive(At(SelectedImages, index - 1), true);
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

// ---- buying ----

void Self::PurchaseCharacter(int index) { Purchase(Outfits(), index); }
void Self::PurchaseHair(int index) { Purchase(Hairstyles(), index); }
void Self::PurchaseOrnament(int index) { Purchase(Ornaments(), index); }
void Self::PurchaseCharacter_Video(int index) { PurchaseWithVideo(Outfits(), index); }
void Self::PurchaseHair_Video(int index) { PurchaseWithVideo(Hairstyles(), index); }
void Self::PurchaseOrnament_Video(int index) { PurchaseWithVideo(Ornaments(), index); }
void Self::UnlockCloset(int index) { Unlock(Outfits(), index); }
void Self::UnlockHair(int index) { Unlock(Hairstyles(), index); }
void Self::UnlockOrnament(int index) { Unlock(Ornaments(), index); }

// The coin route. The coins leave the balance before Unlock runs, because Unlock saves the game:
// one save then holds both the lower balance and the new item. With too few coins nothing changes
// except that the notice appears.
void Self::Purchase(const Kind& kind, int index) {
    GameManager* gm = Manager();
    if (!gm) return;
    const IntArray& prices = this->*kind.prices;
    if (index < 1 || index > static_cast<int>(prices.size())) {
        eng::Log::Error(eng::Str("UpgradeCharacterController: no ", kind.name, " ", index, " to buy"));
        return;
    }
    const int price = prices[static_cast<size_t>(index - 1)];
    // An exact balance is enough: 300 coins buy an item priced 300 and leave 0.
    if (gm->GameCoins >= price) {
        gm->GameCoins -= price;
        if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
        Unlock(kind, index);
    } else {
        eng::Log::Error("Not Enough Cash");
        if (IngameDetails::Instance) uirefs::SetActive(IngameDetails::Instance->NotEnoughCoins, true);
    }
}

void Self::PurchaseWithVideo(const Kind& kind, int index) {
    eng::Log::Info(eng::Str("Show ", kind.name, " ", index, " Rewarded Video Ad here"));
    // The reward can arrive after the page is destroyed, so the callback holds a Ref and tests it
    // first.
    eng::Ref<Self> self(this);
    // A plain pointer can be captured here because the Kind records are static and outlive the
    // callback.
    const Kind* which = &kind;
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(kind.placement, [self, which, index] {
        if (self) self->Unlock(*which, index);
    });
}

// The common end of the coin and video routes: it makes the item owned and worn, saves, then
// brings the page up to date. It takes no payment and checks none, so its callers must have
// settled that.
void Self::Unlock(const Kind& kind, int index) {
    GameManager* gm = Manager();
    if (!gm) return;
    IntArray& unlocked = gm->*kind.unlocked;
    // The bound is the save's own array, as that is what is written below: number 3 sets entry 2.
    if (index < 1 || index > static_cast<int>(unlocked.size())) {
        eng::Log::Error(eng::Str("UpgradeCharacterController: the save has no ", kind.name, " ", index));
        return;
    }
    // Selection and ownership must both be stored before ShowLook, since the holders take hair and
    // ornament from the save and not from an argument.
    gm->*kind.selected = index;
    unlocked[static_cast<size_t>(index - 1)] = 1;
    ShowLook(kind, index);
    gm->SaveGameData();
    RandomPose();
    // The badges are cleared before the cards are redrawn because ShowSoldItems only ever turns
    // them on. If a purchase takes the balance from 500 to 200 and the cheapest hairstyle left
    // costs 300, the hair badge goes out here and stays out.
    uirefs::SetActive(AlertImage_Closet, false);
    uirefs::SetActive(AlertImage_Hair, false);
    uirefs::SetActive(AlertImage_Jewellery, false);
    ShowPriceButtons();
    ShowPriceButtons_Hair();
    ShowPriceButtons_Ornament();
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
}

// ---- wearing ----

void Self::ActivateCharacter(int index) { Activate(Outfits(), index); }
void Self::ActivateHairstyle(int index) { Activate(Hairstyles(), index); }
void Self::ActivateOrnament(int index) { Activate(Ornaments(), index); }

// Wears an item without changing ownership. ShowSoldItems offers the equip object only for an
// owned item, and this method relies on that. Prices and locks cannot change here, so only the
// equip marks are redrawn.
void Self::Activate(const Kind& kind, int index) {
    GameManager* gm = Manager();
    if (!gm) return;
    // Stored before ShowLook, which reads hair and ornament back from the manager.
    gm->*kind.selected = index;
    gm->SaveGameData();
    ShowLook(kind, index);
    const ObjectList& equips = this->*kind.equipObjects;
    // Each card is visited, so the mark on the item worn before is cleared in the same pass:
    // number 2 marks position 1 and unmarks the others.
    for (int i = 0; i < static_cast<int>(equips.size()); ++i) ShowChosen(equips[i], i == index - 1);
    RandomPose();
}

void Self::AngleEquipBtnClicked() {
    GameManager* gm = Manager();
    if (!gm) return;
    // The two accessories exclude each other, so putting one on clears the other's flag and mark.
    // Both flags are set before the holders refresh and before the save.
    gm->AngleRingEquiped = true;
    gm->DevilHornsEquiped = false;
    ShowChosen(EquipObject_Angle, true);
    ShowChosen(EquipObject_Devil, false);
    Pose("Select1");
    RefreshHolders();
    gm->SaveGameData();
}

void Self::SavageEquipBtnClicked() {
    GameManager* gm = Manager();
    if (!gm) return;
    // The mirror of AngleEquipBtnClicked; a change to one of these methods normally belongs in the
    // other too.
    gm->DevilHornsEquiped = true;
    gm->AngleRingEquiped = false;
    ShowChosen(EquipObject_Devil, true);
    ShowChosen(EquipObject_Angle, false);
    Pose("Select1");
    RefreshHolders();
    gm->SaveGameData();
}

void Self::VideoCharacter(int index) {
    eng::Ref<Self> self(this);
    // Grants an outfit through VideoAdSucessful and not through Unlock, with the same test that
    // the page still exists when the reward arrives.
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(RV::closet_store, [self, index] {
        if (self) self->VideoAdSucessful(index);
    });
}

void Self::VideoAdSucessful(int index) {
    GameManager* gm = Manager();
    if (!gm) return;
    if (index < 1 || index > static_cast<int>(gm->UnlockedCharacters.size())) {
        eng::Log::Error(eng::Str("UpgradeCharacterController: the save has no outfit ", index));
        return;
    }
    // Number and position differ by one: outfit 4 is stored as 4 in CharacterSelected but sets
    // entry 3 of UnlockedCharacters.
    gm->CharacterSelected = index;
    gm->UnlockedCharacters[static_cast<size_t>(index - 1)] = 1;
    ShowSelectedCharacter(index);
    gm->SaveGameData();
    // Comes after the new figure is shown, because a pose goes to the figure that is active at
    // that moment.
    RandomPose();
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
}

// ---- display ----

void Self::ShowLook(const Kind& kind, int index) {
    // An outfit is a figure of its own, so one figure replaces another. Hair and ornaments are
    // worn by all the figures, so those are refreshed and stay as they are otherwise.
    if (kind.outfits)
        ShowSelectedCharacter(index);
    else
        ShowSelectedHairOrnament(index);
}

void Self::ShowSelectedCharacter(int index) { ShowOneOf(AllCharacters, index, "AllCharacters", Owner()); }

void Self::ShowSelectedHairOrnament(int index) {
    (void)index;  // every figure shows the saved hairstyle and ornament
    RefreshHolders();
    ShowPriceButtons_Hair();
}

void Self::RefreshHolders() {
    // Goes through all the figures and not just the visible one, so a later change of outfit
    // already shows the right hair and ornament. Passing true lets the search reach inactive
    // children, which the hidden figures need.
    for (const ObjectRef& figure : AllCharacters) {
        if (!figure) continue;
        if (auto* holder = figure->GetComponentInChildren<PlayerHoldingObjects>(true))
            holder->ShowSelectedHairAndOrnament();
    }
}

// Draws the cards from first to last, both included, as either owned or for sale. A range whose
// last is below first draws nothing, which is how an empty card list (0 to -1) passes through. It
// never turns the badge off; whoever needs that must do it before the call.
void Self::ShowSoldItems(const Kind& kind, int first, int last) {
    GameManager* gm = Manager();
    if (!gm) return;
    const IntArray& unlocked = gm->*kind.unlocked;
    const int selected = gm->*kind.selected;
    for (int i = first; i <= last; ++i) {
        uirefs::SetActive(At(this->*kind.lockObjects, i), false);
        const ObjectRef price = At(this->*kind.priceButtons, i);
        const ObjectRef equip = At(this->*kind.equipObjects, i);
        if (Owned(unlocked, i)) {
            uirefs::SetActive(price, false);
            uirefs::SetActive(equip, true);
            // The position counts from 0 and the selection from 1: with 3 selected, the card at
            // position 2 is marked.
            ShowChosen(equip, i == selected - 1);
        } else {
            uirefs::SetActive(price, true);
            uirefs::SetActive(equip, false);
            // One affordable item is enough to light the badge. With 500 coins, items at 900 and
            // 400 light it because of the second.
            if (gm->GameCoins >= At(this->*kind.prices, i)) uirefs::SetActive(this->*kind.badge, true);
        }
    }
}

void Self::ShowPriceButtons() {
    GameManager* gm = Manager();
    if (!gm) return;
    // The last two outfits come from the meters: they are never sold, only shown once earned.
    const int count = static_cast<int>(LockObjects.size());
    // With 12 outfits, positions 0 to 9 are sold and 10 and 11 are left to the loop below.
    ShowSoldItems(Outfits(), 0, count - 3);
    // The lower bound is held at 0 for short lists: with a single outfit, count - 2 is -1, and the
    // loop still starts at position 0.
    for (int i = std::max(0, count - 2); i < count; ++i) {
        if (Owned(gm->UnlockedCharacters, i)) {
            uirefs::SetActive(LockObjects[static_cast<size_t>(i)], false);
            uirefs::SetActive(At(PriceButtons, i), false);
            uirefs::SetActive(At(EquipObjects, i), true);
            ShowChosen(At(EquipObjects, i), i == gm->CharacterSelected - 1);
        } else {
            uirefs::SetActive(LockObjects[static_cast<size_t>(i)], true);
        }
    }
}

// The number of price buttons sets the range, so a hairstyle without a button in the scene gets no
// card.
void Self::ShowPriceButtons_Hair() { ShowSoldItems(Hairstyles(), 0, static_cast<int>(PriceButtons_Hair.size()) - 1); }

void Self::ShowPriceButtons_Ornament() {
    ShowSoldItems(Ornaments(), 0, static_cast<int>(PriceButtons_Watch.size()) - 1);
}

void Self::ShowAngleDevilStatus() {
    GameManager* gm = Manager();
    if (!gm) return;
    // Groups the flags and widgets of one accessory so that both pass through the same loop. The
    // widgets are references to the page's fields, which outlive this local array.
    struct Accessory {
        bool unlocked, worn;
        const ObjectRef &price, &lock, &equip;
    };
    const Accessory both[] = {
        {gm->AngleRingUnlocked, gm->AngleRingEquiped, PriceButton_Angle, LockObjects_Angle, EquipObject_Angle},
        {gm->DevilHornsUnlocked, gm->DevilHornsEquiped, PriceButton_Devil, LockObjects_Devil, EquipObject_Devil},
    };
    for (const Accessory& a : both) {
        if (a.unlocked) {
            uirefs::SetActive(a.price, false);
            uirefs::SetActive(a.lock, false);
            uirefs::SetActive(a.equip, true);
            // The worn mark is applied only to an unlocked accessory, since a locked one has its
            // equip object hidden.
            ShowChosen(a.equip, a.worn);
        } else {
            uirefs::SetActive(a.price, true);
            uirefs::SetActive(a.equip, false);
        }
    }
}

// ---- poses ----

eng::Animator* Self::ShownAnimator() const {
    // The first active figure is taken as the one on show, which relies on ShowSelectedCharacter
    // leaving just one active. The search ends there even if that figure has no animator, and the
    // result is then null.
    for (const ObjectRef& figure : AllCharacters) {
        if (figure && figure->ActiveSelf()) return figure->GetComponentInChildren<eng::Animator>(true);
    }
    return nullptr;
}

// Builds the state name from the number drawn, so a 2 gives "Select2". The figures' animators need
// states with these names.
void Self::RandomPose() { Pose(eng::Str("Select", eng::Random::Range(1, 4))); }

// Blends into the state over 0.1 instead of jumping to it. Call it after any change of figure, or
// the pose goes to the one being replaced. Without a figure or an animator it only warns, so
// buying and equipping still complete.
void Self::Pose(const std::string& state) {
    if (eng::Animator* animator = ShownAnimator())
        animator->CrossFade(state, 0.1f);
    else
        eng::Log::Warning(eng::Str("UpgradeCharacterController: no outfit figure shown to pose \"", state, "\""));
}

ENG_REFLECT_IMPL(UpgradeCharacterController, eng::Behaviour,
                 ENG_FIELDS(PlayerParent, AllCharacters, AllParentObjects, SelectedImages, PriceButtons, EquipObjects,
                            LockObjects, PriceTexts, PriceOfCharacters, AlertImage_Closet, PriceButtons_Hair,
                            EquipObjects_Hair, LockObjects_Hair, PriceText_Hairs, PriceOfCharacters_Hair,
                            AlertImage_Hair, PriceButtons_Watch, EquipObjects_Watch, LockObjects_Watch, PriceText_Watch,
                            PriceOfCharacters_Watch, AlertImage_Jewellery, PriceButton_Angle, PriceButton_Devil,
                            EquipObject_Angle, EquipObject_Devil, LockObjects_Angle, LockObjects_Devil),
                 ENG_METHODS(ShowRequiredPage, PurchaseCharacter, PurchaseHair, PurchaseOrnament,
                             PurchaseCharacter_Video, PurchaseHair_Video, PurchaseOrnament_Video, UnlockCloset,
                             UnlockHair, UnlockOrnament, ActivateCharacter, ActivateHairstyle, ActivateOrnament,
                             AngleEquipBtnClicked, SavageEquipBtnClicked, VideoCharacter, VideoAdSucessful,
                             ShowSelectedCharacter, ShowSelectedHairOrnament, ShowPriceButtons, ShowPriceButtons_Hair,
                             ShowPriceButtons_Ornament, ShowAngleDevilStatus))
