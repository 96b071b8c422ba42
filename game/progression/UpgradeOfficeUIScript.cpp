/*
 * Runs the item cards of one office area. `OnEnable` copies the area's unlock array and selection
 * out of the save, and the cards are drawn from that copy. The cash, video and free routes meet in
 * `UnlockedSucessfully`, which marks the item in the copy, writes the copy back, redraws and
 * saves; `SelectItem` takes a shorter path that only moves the chosen mark. Until `OnEnable` has
 * filled the copy, `KnownItem` rejects every number.
 */
#include "game/progression/UpgradeOfficeUIScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LoadLevelsOrderData.h"
#include "game/core/UiRefs.h"
#include "game/core/UpdateOfficeController.h"
#include "game/core/services/MyAdsManager.h"
#include "game/progression/StoreCards.h"

using store_cards::At;
using store_cards::ShowChosen;

namespace {
constexpr int kItems = 3;
constexpr int kVideoItem = 2;  // 0-based: the dearest item may also be had for a video
}  // namespace

void UpgradeOfficeUIScript::OnEnable() {
    GameManager* gm = GameManager::Instance.Get();
    const std::vector<int32_t>* unlocked = gm ? UpdateOfficeController::Unlocked(*gm, MainIndex) : nullptr;
    if (!unlocked) {
        eng::Log::Error(eng::Str(Owner().Path(), ": `MainIndex` ", MainIndex, " names no office area (1 to 6)"));
        return;
    }
    MyData = *unlocked;
    // The save counts from 1 and the cards from 0. A saved 0 becomes -1, which matches no card, so
    // none is marked chosen.
    SelectedOne = *UpdateOfficeController::Selected(*gm, MainIndex) - 1;
    SetDefaultValues();
}

// Puts each card in one of three states: owned (equip element), video offer, or price button. With
// a price of 500 on the third card, 499 in cash brings the video button and 500 the price button.
void UpgradeOfficeUIScript::SetDefaultValues() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    // The list is indexed by card alone; `MainIndex` plays no part in the price.
    PurchasePrices =
        LoadLevelsOrderData::Instance ? LoadLevelsOrderData::Instance->OfficeUpgradePricesData : std::vector<int32_t>{};
    for (int i = 0; i < static_cast<int>(PriceButtons.size()); ++i) {
        const int price = At(PurchasePrices, i);
        const ObjectRef priceButton = PriceButtons[static_cast<size_t>(i)];
        const ObjectRef equip = At(EquipObjects, i);
        if (At(MyData, i) == 1) {
            uirefs::SetActive(priceButton, false);
            uirefs::SetActive(equip, true);
            ShowChosen(equip, i == SelectedOne);
        } else if (i == kVideoItem && gm->GameCoins < price) {
            uirefs::SetActive(priceButton, false);
            uirefs::SetActive(equip, false);
            uirefs::SetActive(Video_FreeBtn, true);
        } else {
            uirefs::SetActive(priceButton, true);
            uirefs::SetActive(equip, false);
            // All cards share this one button. The video item is the last of the three, so its own
            // branch runs after the earlier cards have hidden the button and its decision stands.
            uirefs::SetActive(Video_FreeBtn, false);
        }
        uirefs::SetText(At(PricesText, i), price == 0 ? std::string("Free") : std::to_string(price));
    }
    AdjustTheUpgradedSet();
}

void UpgradeOfficeUIScript::AdjustTheUpgradedSet() {
    if (UpdateOfficeController::Instance) UpdateOfficeController::Instance->AdjustTheUpgradedSet();
}

// Guards the writes to `MyData[indexNum - 1]`, hence the test against the array's real size as
// well as `kItems`. With three entries, 1 to 3 pass, while 0 and 4 are logged and refused.
bool UpgradeOfficeUIScript::KnownItem(int indexNum) const {
    if (indexNum >= 1 && indexNum <= kItems && indexNum <= static_cast<int>(MyData.size())) return true;
    eng::Log::Error(eng::Str(Owner().Path(), ": no office item ", indexNum, " in area ", MainIndex));
    return false;
}

void UpgradeOfficeUIScript::BuyItem(int indexNum) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !KnownItem(indexNum)) return;
    const int price = At(PurchasePrices, indexNum - 1);
    // A free item skips the cash check and the deduction and goes straight to the unlock.
    if (price != 0) {
        eng::Log::Info(eng::Str("Buying office item ", indexNum, " of area ", MainIndex, " for ", price));
        UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
        if (gm->GameCoins < price) {
            if (office) uirefs::SetActive(office->NotEnoughCoins, true);
            return;
        }
        // Deducted before the unlock, so the save that ends `UnlockedSucessfully` covers both the
        // cash and the item.
        gm->DetuctCash(price);
        if (office) uirefs::SetText(office->GameCoins, std::to_string(gm->GameCoins));
    }
    UnlockedSucessfully(indexNum);
}

void UpgradeOfficeUIScript::BuyItem_Video(int indexNum) {
    eng::Log::Info(eng::Str("Show office item ", indexNum, " Rewarded Video Ad here"));
    // The panel may be gone when the advert ends, so the callback holds a reference it can test
    // instead of a bare `this`. The item number is checked only then, in `UnlockedSucessfully`.
    eng::Ref<UpgradeOfficeUIScript> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::office_store, [self, indexNum] {
        if (self) self->UnlockedSucessfully(indexNum);
    });
}

void UpgradeOfficeUIScript::BuyItemFree(int indexNum) { UnlockedSucessfully(indexNum); }

// Changes the fields in memory only; both callers write them out later with `SaveGameData`. The
// whole array is replaced by `MyData`, so the copy must be up to date. Both callers pass a number
// that `KnownItem` has accepted.
bool UpgradeOfficeUIScript::StoreInSave(int item) {
    GameManager* gm = GameManager::Instance.Get();
    std::vector<int32_t>* unlocked = gm ? UpdateOfficeController::Unlocked(*gm, MainIndex) : nullptr;
    if (!unlocked) return false;
    *unlocked = MyData;
    *UpdateOfficeController::Selected(*gm, MainIndex) = item;
    return true;
}

void UpgradeOfficeUIScript::UnlockedSucessfully(int IndNum) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !KnownItem(IndNum)) return;
    MyData[static_cast<size_t>(IndNum - 1)] = 1;
    if (!StoreInSave(IndNum)) return;
    AdjustTheUpgradedSet();
    SetDefaultValues();
    // `SelectedOne` still holds the selection read in `OnEnable`, so the redraw above can mark the
    // former item. All marks are cleared here before the new item gets its own.
    for (const ObjectRef& equip : EquipObjects) ShowChosen(equip, false);
    // For an owned card the redraw leaves the video button as it was, so it is hidden here.
    if (IndNum - 1 == kVideoItem) uirefs::SetActive(Video_FreeBtn, false);
    uirefs::SetActive(At(PriceButtons, IndNum - 1), false);
    uirefs::SetActive(At(EquipObjects, IndNum - 1), true);
    ShowChosen(At(EquipObjects, IndNum - 1), true);
    eng::Log::Error("Item Unlocked Sucessfully------------------");
    // Hidden and shown again, so the effect starts over.
    uirefs::SetActive(gm->Effect_PurchaseEffect, false);
    uirefs::SetActive(gm->Effect_PurchaseEffect, true);
    if (UpdateOfficeController::Instance) UpdateOfficeController::Instance->HideShowButtons(1);
    gm->SaveGameData();
}

// Chooses an item without touching cash or replaying the purchase effect. Writing 1 to the unlock
// entry changes nothing for an item already owned.
void UpgradeOfficeUIScript::SelectItem(int indexNum) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !KnownItem(indexNum)) return;
    MyData[static_cast<size_t>(indexNum - 1)] = 1;
    if (!StoreInSave(indexNum)) return;
    // Exactly one card matches: item 2 marks index 1 and clears the others, so no full redraw is
    // needed.
    for (int i = 0; i < static_cast<int>(EquipObjects.size()); ++i) ShowChosen(EquipObjects[i], i == indexNum - 1);
    AdjustTheUpgradedSet();
    gm->SaveGameData();
    if (UpdateOfficeController::Instance) UpdateOfficeController::Instance->HideShowButtons(1);
}

ENG_REFLECT_IMPL(UpgradeOfficeUIScript, eng::Behaviour,
                 ENG_FIELDS(MainIndex, PriceButtons, EquipObjects, PricesText, Video_FreeBtn),
                 ENG_METHODS(SetDefaultValues, AdjustTheUpgradedSet, BuyItem, BuyItem_Video, BuyItemFree,
                             UnlockedSucessfully, SelectItem))
