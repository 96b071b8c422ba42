/*
 * Drives the popups that interrupt the walk to offer something for a rewarded video. The base
 * class fills the cash line, calls the subclass's `ShowPreview` and holds the shared steps for
 * closing, declining and saving. The outfit, hairstyle and ornament popups differ only in the
 * video placement, the save fields and the redress function they hand to `GiveItem`; the office
 * and dog popups have reward steps of their own. Item rewards are written into `GameManager` first
 * and saved last.
 */
#include "game/progression/walk/MidpathRewardPopups.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SoundManager.h"
#include "game/core/UpdateOfficeController.h"
#include "game/levels/office/CustonerSupportController.h"
#include "game/progression/walk/ActivateThePACharacter.h"
#include "game/progression/walk/StartingMiniGame.h"

using RV = MyAdsManager::RVLocations;

namespace {
// 1-based, and 0 when no level runs. Preview and reward both read it, so the item given is the one
// shown as long as the level's index stays the same.
int OfferedItem() { return LevelController::Instance ? LevelController::Instance->PersinalityTestIndex : 0; }

// Marks entry `oneBased` - 1 owned; false (with a log line) when the array has no such entry.
bool Own(std::vector<int32_t>& unlocked, int oneBased, const char* what) {
    const int i = oneBased - 1;
    // Item 0 becomes -1 and is refused here. In an array of nine, item 9 lands on the last entry
    // and item 10 is refused.
    if (i < 0 || i >= static_cast<int>(unlocked.size())) {
        eng::Log::Error(eng::Str("Midpath reward: no ", what, " ", oneBased, "; nothing is given"));
        return false;
    }
    unlocked[i] = 1;
    return true;
}

// The walking rig: its animator's object carries the outfit switcher and the prop holder.
eng::GameObject* WalkingRig() {
    StartingMiniGame* walk = StartingMiniGame::Instance.Get();
    return walk && walk->PlayerAnimator ? &walk->PlayerAnimator->Owner() : nullptr;
}

// Enough for a hairstyle or an ornament, which the prop holder shows; the outfit model stays as it
// is.
void RefreshWalkingProps() {
    if (eng::GameObject* rig = WalkingRig())
        if (auto* props = rig->GetComponent<PlayerHoldingObjects>()) props->ShowSelectedHairAndOrnament();
}

// The switcher reads `CharacterSelected`, so the new outfit must be stored before this runs.
void RedressWalkingRig() {
    if (eng::GameObject* rig = WalkingRig())
        if (auto* outfits = rig->GetComponent<ActivateThePACharacter>()) outfits->ActivateCharacter_Midpath();
}
}  // namespace

// ---- the pattern ----

void MidpathRewardPopup::OnEnable() {
    RefreshCoins();
    // Virtual, and empty in the base: the dog popup does not override it and so needs no preview
    // object.
    ShowPreview();
}

void MidpathRewardPopup::RefreshCoins() {
    if (TotalCoins && GameManager::Instance)
        TotalCoins->SetText("$ " + std::to_string(GameManager::Instance->GameCoins));
}

// Ends the stop that the gate began. Hiding the owner does not end the calling method, so reward
// steps placed after this call still run.
void MidpathRewardPopup::CloseAndResume() {
    if (StartingMiniGame::Instance) StartingMiniGame::Instance->MakePlayerSpeedRevert();
    Owner().SetActive(false);
}

void MidpathRewardPopup::Decline() {
    // Replaces the `MIDPATH` state that the gate set when it opened the popup.
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::HOME);
    CloseAndResume();
    ButtonSound();
}

void MidpathRewardPopup::ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

void MidpathRewardPopup::Save() {
    if (GameManager::Instance) GameManager::Instance->SaveGameData();
}

void MidpathItemPopup::ShowPreview() {
    if (!UnlockPlayerParent) return;
    // Only switches a child on: the siblings are left alone, so a single preview depends on the
    // others being inactive already.
    if (eng::GameObject* preview = UnlockPlayerParent->Child(OfferedItem() - 1)) preview->SetActive(true);
}

// Member pointers let one routine serve three kinds of item. For hairstyle 2 it sets
// `UnlockedHairArray[1]` to 1 and `HairSelected` to 2. The popup closes first, so the walk resumes
// even when there is no `GameManager` to receive the item.
void MidpathItemPopup::GiveItem(std::vector<int32_t> GameManager::*owned, int32_t GameManager::*worn, const char* what,
                                void (*redress)()) {
    RefreshCoins();
    CloseAndResume();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    const int item = OfferedItem();
    // If the item is refused, the worn one stays selected; the sound, the redress and the save
    // still follow.
    if (Own(gm->*owned, item, what)) {
        gm->*worn = item;
        // Outfits past the first two count toward the dresses unlocked.
        if (owned == &GameManager::UnlockedCharacters && item > 2) ++gm->DressUnlokcedCount;
    }
    ButtonSound();
    // Must come after the worn field is written, because the rig is dressed from the current
    // selection.
    redress();
    Save();
}

// ---- outfit ----

void Midpath_Closet_Reward::AcceptButtonClicked() {
    AskForVideo(RV::closet_midpath, &Midpath_Closet_Reward::VideoSuccess);
}

void Midpath_Closet_Reward::NoThanksButtonClicked() { Decline(); }

void Midpath_Closet_Reward::VideoSuccess() {
    GiveItem(&GameManager::UnlockedCharacters, &GameManager::CharacterSelected, "outfit", RedressWalkingRig);
}

// ---- hairstyle ----

void Midpath_Hairstyle_Reward::AcceptButtonClicked() {
    AskForVideo(RV::hairstyle_midpath, &Midpath_Hairstyle_Reward::VideoSuccess);
}

void Midpath_Hairstyle_Reward::NoThanksButtonClicked() { Decline(); }

void Midpath_Hairstyle_Reward::VideoSuccess() {
    GiveItem(&GameManager::UnlockedHairArray, &GameManager::HairSelected, "hairstyle", RefreshWalkingProps);
}

// ---- ornament ----

void Midpath_Jewelry_Reward::AcceptButtonClicked() {
    AskForVideo(RV::jewellery_midpath, &Midpath_Jewelry_Reward::VideoSuccess);
}

void Midpath_Jewelry_Reward::NoThanksButtonClicked() { Decline(); }

void Midpath_Jewelry_Reward::VideoSuccess() {
    GiveItem(&GameManager::UnlockedOrnamentArray, &GameManager::OrnamentSelected, "ornament", RefreshWalkingProps);
}

// ---- office item ----

void Midpath_Office_Reward::ShowPreview() {
    if (!UnlockOfficeParent) return;
    // The slot is drawn during the walk and may differ from the last one shown, so all previews
    // are cleared first. Slot 5 then shows child 4.
    for (int i = 0; i < UnlockOfficeParent->ChildCount(); ++i) UnlockOfficeParent->Child(i)->SetActive(false);
    if (eng::GameObject* preview = UnlockOfficeParent->Child(GameManager::MidPath_Office_Index - 1))
        preview->SetActive(true);
}

void Midpath_Office_Reward::AcceptButtonClicked() {
    AskForVideo(RV::office_midpath, &Midpath_Office_Reward::RewardVideoSuccess);
}

void Midpath_Office_Reward::NoThanksButtonClicked() { Decline(); }

void Midpath_Office_Reward::RewardVideoSuccess() {
    RefreshCoins();
    CloseAndResume();
    ButtonSound();
    // Saves by itself, so no `Save` follows here.
    GetOfficeObject();
}

void Midpath_Office_Reward::GetOfficeObject() {
    GameManager* gm = GameManager::Instance.Get();
    const int slot = GameManager::MidPath_Office_Index;
    // The lower bound matters as much as the upper: slot 0 would come out below as area 1, item 0,
    // and so as index -1.
    if (!gm || slot < 1 || slot > 18) {
        eng::Log::Warning(eng::Str("Midpath office reward: no office slot ", slot, "; nothing is given"));
        return;
    }
    // Slots run through the six areas three at a time. Slot 5 gives 4 / 3 + 1 = area 2 and 4 % 3 +
    // 1 = item 2; slot 18 gives area 6, item 3.
    const int area = (slot - 1) / 3 + 1;
    const int item = (slot - 1) % 3 + 1;
    if (std::vector<int32_t>* unlocked = UpdateOfficeController::Unlocked(*gm, area)) {
        if (item - 1 < static_cast<int>(unlocked->size())) (*unlocked)[item - 1] = 1;
    }
    if (int32_t* selected = UpdateOfficeController::Selected(*gm, area)) *selected = item;
    if (UpdateOfficeController::Instance) UpdateOfficeController::Instance->AdjustTheUpgradedSet();
    gm->SaveGameData();
}

// ---- the dog ----

void Midpath_DogAdopt::AdoptButtonClicked() { AskForVideo(RV::dog_midpath, &Midpath_DogAdopt::AdoptVideoSuccess); }

void Midpath_DogAdopt::NoThanksButtonClicked() { Decline(); }

// Unlike `NoThanksButtonClicked`, this way out also saves.
void Midpath_DogAdopt::LeaveItButtonClick() {
    Decline();
    Save();
}

void Midpath_DogAdopt::AdoptVideoSuccess() {
    // Done before the level is looked up, so the walk goes on even if there is no level to take
    // the dog.
    CloseAndResume();
    CustonerSupportController* level = CustonerSupportController::Instance.Get();
    if (!level) {
        eng::Log::Warning("Midpath dog: no customer-support level runs; the dog stays behind");
    } else {
        // Searched for under the level's own `RunObjTemp`, not taken from
        // `StartingMiniGame::Instance`.
        StartingMiniGame* walk =
            level->RunObjTemp ? level->RunObjTemp->GetComponentInChildren<StartingMiniGame>(true) : nullptr;
        if (walk && walk->DogAnimation) walk->DogAnimation->CrossFadeInSeconds("Run", 0.01f);
        // Set whether or not a dog animator was found, so the adoption counts even without the run
        // animation.
        level->DogAdoptedNow = true;
    }
    ButtonSound();
    Save();
}

ENG_REFLECT_IMPL(MidpathRewardPopup, eng::Behaviour, ENG_FIELDS(TotalCoins), ENG_METHODS())
ENG_REFLECT_IMPL(MidpathItemPopup, MidpathRewardPopup, ENG_FIELDS(UnlockPlayerParent, CharacterIndex), ENG_METHODS())
ENG_REFLECT_IMPL(Midpath_Closet_Reward, MidpathItemPopup, ENG_FIELDS(NeededCashText),
                 ENG_METHODS(AcceptButtonClicked, NoThanksButtonClicked, VideoSuccess))
ENG_REFLECT_IMPL(Midpath_Hairstyle_Reward, MidpathItemPopup, ENG_FIELDS(),
                 ENG_METHODS(AcceptButtonClicked, NoThanksButtonClicked, VideoSuccess))
ENG_REFLECT_IMPL(Midpath_Jewelry_Reward, MidpathItemPopup, ENG_FIELDS(),
                 ENG_METHODS(AcceptButtonClicked, NoThanksButtonClicked, VideoSuccess))
ENG_REFLECT_IMPL(Midpath_Office_Reward, MidpathRewardPopup, ENG_FIELDS(UnlockOfficeParent),
                 ENG_METHODS(AcceptButtonClicked, NoThanksButtonClicked, RewardVideoSuccess, GetOfficeObject))
ENG_REFLECT_IMPL(Midpath_DogAdopt, MidpathRewardPopup, ENG_FIELDS(),
                 ENG_METHODS(AdoptButtonClicked, NoThanksButtonClicked, LeaveItButtonClick, AdoptVideoSuccess))
