// GameManager's desk-phone operations: the ringing display (with the office-search level's "only
// the phone to tap" hint for the first chat), the tap on the phone, the camera move to the phone
// and the phone leaving the table.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"
#include "game/core/services/MyAdsManager.h"
#include "game/levels/office/FindingController.h"

namespace {
// Lets the steps below pass references that a scene may lack: a null object loses its own step and
// the rest go on.
void SetActiveIfThere(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Hides the object without deactivating it, so its components keep running and its active state is
// left for other code to decide.
void ScaleToZero(eng::GameObject* object) {
    if (object) object->SetLocalScale(glm::vec3(0.0f));
}
}  // namespace

// Hints are siblings of the ringing phone, reached through its parent, whereas the app icons in
// ShowMobilePhoneStatus are the phone's own children. The same index therefore means different
// objects in the two places.
eng::GameObject* GameManager::DeskPhoneChild(int index) const {
    if (!MobilePhoneRinging3d || !MobilePhoneRinging3d->Parent()) return nullptr;
    return MobilePhoneRinging3d->Parent()->Child(index);
}

// Index counts apps from 1, and Count is how many chats the app should have reached by now. The
// phone rings while the stored progress is below Count: with 2 stored, Count 3 rings and Count 2
// does not.
void GameManager::ShowMobilePhoneStatus(int Index, int Count) {
    const int slot = Index - 1;
    eng::GameObject* phone = MobilePhoneRinging3d.Get();
    if (!phone) {
        eng::Log::Warning("GameManager: `MobilePhoneRinging3d` is not set in the scene; the phone cannot ring");
        return;
    }
    auto* ringing = phone->GetComponent<eng::Animator>();
    // The range test comes first because the array is empty until the progress is filled, and an
    // Index of 0 gives slot -1. Either case counts as nothing left, so the phone stays quiet.
    const bool left =
        slot >= 0 && slot < static_cast<int>(MobilePhoneAppsDataStore.size()) && MobilePhoneAppsDataStore[slot] < Count;
    if (ringing) ringing->SetEnabled(left);
    if (eng::GameObject* icon = slot >= 0 ? phone->Child(slot) : nullptr) {
        icon->SetActive(left);
    } else {
        eng::Log::Warning(eng::Str("GameManager: the desk phone has no icon child ", slot, " for app ", Index,
                                   "; only the ringing shows"));
    }
    // Also takes down the first-chat hint, which an earlier call may have shown.
    if (!left) {
        SetActiveIfThere(DeskPhoneChild(1), false);
        return;
    }
    // The first chat before anything else: in the office search with its envelope, the ringing
    // phone is the only thing left to tap.
    const bool noChatYet = !MobilePhoneAppsDataStore.empty() && MobilePhoneAppsDataStore[0] == 0;
    // Looks at the first app's progress whichever app is ringing. The boss call and the upgrade
    // buttons are shrunk away so that they cannot compete with the phone.
    if (noChatYet && FindingController::Instance && FindingController::Instance->EnvelopPresent) {
        if (LevelController::Instance) ScaleToZero(LevelController::Instance->BossCallingUI.Get());
        ScaleToZero(UpgradeButtons.Get());
        SetActiveIfThere(DeskPhoneChild(1), true);
    }
}

// The controls are scaled to zero here as well as deactivated in the sequence. TapToStartBtn is
// only scaled, so its active state does not change.
void GameManager::MobilePhoneClicked() {
    MyAdsManager::ChangeUIState(MyAdsManager::GameUIState::IN_LEVEL);
    StartSequence(ShowCamPhone());
    LevelController* level = LevelController::Instance.Get();
    if (level) ScaleToZero(level->BossCallingUI.Get());
    ScaleToZero(UpgradeButtons.Get());
    if (level) ScaleToZero(level->TapToStartBtn.Get());
}

// Runs about 4.75 s: the phone leaves the table at 1.25 s, the camera starts moving at 3.75 s, the
// fade starts at 4.25 s and the phone screen appears at 4.75 s. The waits are tuned to one
// another, so changing one shifts the steps after it.
eng::Task GameManager::ShowCamPhone() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (LevelController::Instance) SetActiveIfThere(LevelController::Instance->BossCallingUI.Get(), false);
    SetActiveIfThere(UpgradeButtons.Get(), false);
    if (PlayerHoldings) {
        // Props are put away before the lift animation starts, so they do not show in the hands
        // during the call.
        SetActiveIfThere(PlayerHoldings->RandomPopcornBucket.Get(), false);
        SetActiveIfThere(PlayerHoldings->RandomClothStitching.Get(), false);
    }
    if (PlayerAnimReff) PlayerAnimReff->CrossFade("LiftMobileCall", 0.001f);
    SetActiveIfThere(DeskPhoneChild(1), false);
    co_await eng::Wait(1.25);
    // The table phone goes off just before the one in the hand comes on, so the two are not seen
    // together.
    Hide3dMobilePhone();
    if (PlayerHoldings) SetActiveIfThere(PlayerHoldings->MobilePhone.Get(), true);
    co_await eng::Wait(2.5);
    // Looked up after the waits, not before, so the sequence uses what the scene holds at this
    // moment. If either object is missing, the camera stays put and the fade and the phone screen
    // still follow.
    eng::GameObject* camera = SceneObject(CameraReff, "CameraReff");
    eng::GameObject* marker = SceneObject(MobilePosition, "MobilePosition");
    const glm::vec3 rotation = marker ? marker->Euler() : glm::vec3(0.0f);
    if (camera && marker) {
        eng::Tween::MoveTo(camera, marker->Position(), 1.0f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(camera, rotation, 1.0f).SetEase(eng::Ease::Linear);
    }
    co_await eng::Wait(0.5);
    // Starts halfway through the one-second camera move, so the switch to the phone screen falls
    // at the end of both.
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    co_await eng::Wait(0.5);
    SetActiveIfThere(PlayerParentReff.Get(), false);
    // Sets the marker's exact angles, since the rotation tween may be a frame short of its end
    // when this wait finishes.
    if (camera && marker) camera->SetEuler(rotation);
    SetActiveIfThere(PhoneInteration.Get(), true);
}

// Switches off the ringing objects but not their parent, so DeskPhoneChild can still reach the
// hints afterwards.
void GameManager::Hide3dMobilePhone() {
    SetActiveIfThere(MobilePhoneRinging.Get(), false);
    SetActiveIfThere(MobilePhoneRinging3d.Get(), false);
}
