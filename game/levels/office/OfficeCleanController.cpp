/*
 * Runs the office clean-up from the placing of the actors to the win. Start leads straight into
 * StartLevel, which schedules the boss's call; LiftTheCall hands the LiftTheCallNow sequence to
 * PhoneCallOpening, and that sequence ends by showing the list of things to find. From then on
 * CheckFoundAll decides, from the running total, when the level is won.
 */
#include "game/levels/office/OfficeCleanController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/UIManager.h"

eng::Ref<OfficeCleanController> OfficeCleanController::Instance;

namespace {
// The bool exists so that its initialiser registers the callback; the reset clears a static
// reference that would otherwise outlive the level object.
const bool kReset = eng::Statics::OnReset([] { OfficeCleanController::Instance = nullptr; });
}

void OfficeCleanController::Awake() { Instance = this; }

void OfficeCleanController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Player_AnimController", "Controllers/Boss_AnimController");
    StartLevel();
}

// Only the camera and the two actors: no HUD page, rig switch, random idle or office changes.
void OfficeCleanController::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    gm.InitialCameraAngle();
    SetEquals(gm.PlayerAnimReff, 2);
    SetPosRotation(gm.PlayerParentReff, 2);
    SetEquals(gm.BossAnimReff, 4);
    SetPosRotation(gm.BossParentReff, 3);
    // The method is named by a string, so a rename of BossCalling must be repeated here.
    Invoke("BossCalling", 2.0f);
}

void OfficeCleanController::BossCalling() { PhoneCallOpening::BossCalling(); }

void OfficeCleanController::LiftTheCall() {
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow(), true, false);
}

eng::Task OfficeCleanController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText,
                                              {.afterReturn = 0.0, .fade = true, .afterFade = 0.5, .skipOffer = false});
    SetPosRotation(gm->CameraReff, 0);
    Show(FindingObjectsUI);
}

void OfficeCleanController::CheckFoundAll() {
    // The length of ObjectsFound is the target: with three entries, totals of 1 and 2 return here
    // and 3 goes on to the win page.
    if (TotalObjectsFound < static_cast<int>(ObjectsFound.size())) return;
    Hide(FindingObjectsUI);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(OfficeCleanController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, FindingObjectsUI, FindableObjects, ObjectsFound),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, CheckFoundAll))
