/*
 * Offers a locked item for a watched video. OnEnable shows the item of the drawn slot, a tap opens
 * the offer with time stopped and sound muted, and a decline or a reward undoes both. Rewarded
 * maps the slot to an item, unlocks and selects it, refreshes the rigs, then saves. The slot is
 * read from the game manager at each step and is not kept here.
 */
#include "game/progression/FlyingRvScript.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/services/GameAnalyticsController.h"
#include "game/core/services/MyAdsManager.h"
#include "game/progression/walk/ActivateThePACharacter.h"

namespace {
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Turns on the child at `index` and leaves its siblings as they are.
void ShowOnlyChild(const eng::Ref<eng::GameObject>& parent, int index) {
    if (!parent) return;
    if (eng::GameObject* child = parent->Child(index)) child->SetActive(true);
}

// Entry 0 for an outfit slot, 1 for a hairstyle, 2 for an ornament.
int KindOf(int slot) { return slot < 5 ? 0 : slot <= 7 ? 1 : 2; }

// Gives an empty string when the list is shorter than the kind asked for, so the label is cleared
// instead of read out of range.
std::string Entry(const std::vector<std::string>& texts, int i) {
    return i < static_cast<int>(texts.size()) ? texts[i] : std::string();
}

// Slots count from 1; 0 stands for a missing game manager, and Rewarded refuses it.
int Slot() { return GameManager::Instance ? GameManager::Instance->GotFlyingNumber : 0; }

void Event(const std::string& text) { GameAnalyticsController::Miscellaneous::NewDesignEvent(text); }
}  // namespace

void FlyingRvScript::Awake() {
    ActivateThePACharacter_Timeline = eng::GameObject::FindObjectOfType<ActivateThePACharacter>();
    PlayerHoldingObjects_Timeline = eng::GameObject::FindObjectOfType<PlayerHoldingObjects>();
}

void FlyingRvScript::OnEnable() {
    const int n = Slot();
    ShowOnlyChild(AllItems, n - 1);
    ShowOnlyChild(AllItemsOpen, n - 1);
    const int kind = KindOf(n);
    if (RvText) RvText->SetText(Entry(Rv_Text, kind));
    if (NoThanksText) NoThanksText->SetText(Entry(NoThanks_Text, kind));
}

void FlyingRvScript::RvButtonClicked() {
    SetShown(RvButton, false);
    SetShown(UnlockedWithFlyingRV, true);
    eng::Time::SetTimeScale(0.0f);
    // Muted only when the sound setting is 1; RestoreVolume makes the same test, so a player with
    // sound off gets no volume change from either.
    if (GameManager::Instance && GameManager::Instance->Sound == 1) eng::AudioDevice::SetListenerVolume(0.0f);
    Event("flying_rv:bubble_clicked");
}

void FlyingRvScript::RvNoThanksClicked() {
    SetShown(RvButton, true);
    SetShown(UnlockedWithFlyingRV, false);
    eng::Time::SetTimeScale(1.0f);
    RestoreVolume();
    Event("flying_rv:no_thanks:type_" + std::to_string(Slot()));
}

void FlyingRvScript::RvAcceptClicked() {
    // The reward comes through a callback, so it carries a Ref and tests it before use instead of
    // relying on `this`.
    const eng::Ref<FlyingRvScript> self = this;
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::flying_rv, [self] {
        if (self) self->Rewarded();
    });
}

void FlyingRvScript::Rewarded() {
    SetShown(UnlockedWithFlyingRV, false);
    // Time is set running before the checks below, so a reward that fails them still unfreezes the
    // game.
    eng::Time::SetTimeScale(1.0f);
    GameManager* gm = GameManager::Instance.Get();
    LevelController* level = LevelController::Instance.Get();
    const int n = Slot();
    eng::Log::Info(eng::Str("Flying Rv rewarded : slot ", n));
    // The order of the tests matters: the level must be known to exist before its table size is
    // read. The volume is restored on this path too, or the game would stay muted.
    if (!gm || !level || n < 1 || n > static_cast<int>(level->FlyingRvData.size())) {
        eng::Log::Error(eng::Str("Flying Rv: no item for slot ", n, "; nothing is given"));
        RestoreVolume();
        return;
    }
    // The table holds 0-based items while selections count from 1. Slot 6 reads entry 5; if that
    // holds 2, hair entry 2 is unlocked and HairSelected becomes 3.
    const int k = level->FlyingRvData[n - 1];
    // The limits here and for `selected` must agree with KindOf, or the offer's text would name
    // another kind of item than the one given.
    std::vector<int32_t>& unlocked = n < 5    ? gm->UnlockedCharacters
                                     : n <= 7 ? gm->UnlockedHairArray
                                              : gm->UnlockedOrnamentArray;
    int32_t& selected = n < 5 ? gm->CharacterSelected : n <= 7 ? gm->HairSelected : gm->OrnamentSelected;
    if (k >= 0 && k < static_cast<int>(unlocked.size())) {
        unlocked[k] = 1;
        selected = k + 1;
    } else {
        eng::Log::Error(eng::Str("Flying Rv: slot ", n, " names item ", k + 1, ", which does not exist"));
    }
    // Runs after the selection is stored, once for the usual rig and once for the timeline's; an
    // empty reference is skipped.
    for (PlayerHoldingObjects* props : {gm->PlayerHoldings.Get(), PlayerHoldingObjects_Timeline.Get()})
        if (props) props->ShowSelectedHairAndOrnament();
    for (ActivateThePACharacter* outfits : {ActivateThePACharacterReff.Get(), ActivateThePACharacter_Timeline.Get()})
        if (outfits) outfits->ActivateCharacter_Midpath();
    RestoreVolume();
    gm->SaveGameData();
    Event("flying_rv:rv_accept:type_" + std::to_string(n));
}

void FlyingRvScript::RestoreVolume() {
    if (GameManager::Instance && GameManager::Instance->Sound == 1) eng::AudioDevice::SetListenerVolume(1.0f);
}

ENG_REFLECT_IMPL(FlyingRvScript, eng::Behaviour,
                 ENG_FIELDS(RvButton, UnlockedWithFlyingRV, AllItems, AllItemsOpen, RvText, NoThanksText, Rv_Text,
                            NoThanks_Text, ActivateThePACharacterReff),
                 ENG_METHODS(RvButtonClicked, RvAcceptClicked, RvNoThanksClicked))
