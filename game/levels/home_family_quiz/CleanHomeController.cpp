/*
 * Opens the carpet-cleaning level with a phone call. `Start` loads the rig controllers and enters
 * `StartLevel` if the run gate passes; otherwise the inherited `Update` enters it when the walk
 * ends. `StartLevel` stages the office and schedules `BossCalling` 2 s later. Lifting the call
 * runs a coroutine that ends in the base class's `ShowGameView`.
 */
#include "game/levels/home_family_quiz/CleanHomeController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<CleanHomeController> CleanHomeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanHomeController::Instance = nullptr; });
}  // namespace

void CleanHomeController::Awake() { Instance = this; }

void CleanHomeController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CleanHomeController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    gm->ShowZodaRandomAimation();
    if (carpetLevel) Show(carpetLevel->KitchenCarpet);
    gm->InitialCameraAngle();
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    // The call is scheduled by method name, so the string has to match the reflected `BossCalling`
    // entry below.
    Invoke("BossCalling", 2.0f);
}

void CleanHomeController::BossCalling() { PhoneCallOpening::BossCalling(); }

void CleanHomeController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task CleanHomeController::LiftTheCallNow() {
    // Awaited to its end, fade included, so that the carpet room does not replace the office while
    // the call is still running.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    ShowGameView();
}

ENG_REFLECT_IMPL(CleanHomeController, CleanHomeLevel, ENG_FIELDS(),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow))
