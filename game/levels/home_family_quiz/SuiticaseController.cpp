/*
 * Runs the suitcase level from the phone call to the win. `PhoneCallOpening` does the shared call
 * steps, and `LiftTheCallNow` adds this level's own fade and camera cut. After that the level
 * waits for `CheckNumberOfObjectsPlaced`, which reads `TotalObjectsPlaced`, so the count has to be
 * raised before the call.
 */
#include "game/levels/home_family_quiz/SuiticaseController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"

eng::Ref<SuiticaseController> SuiticaseController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SuiticaseController::Instance = nullptr; });
}  // namespace

void SuiticaseController::Awake() { Instance = this; }

void SuiticaseController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "Controllers/Boss_AnimController");
    // A start that the gate holds back here is made by `Update` when the walk ends.
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void SuiticaseController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void SuiticaseController::StartLevel() {
    if (!GameManager::Instance) return;
    PhoneCallOpening::StartLevel(*this, AllPositions);
}

void SuiticaseController::BossCalling() { PhoneCallOpening::BossCalling(); }

void SuiticaseController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task SuiticaseController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The bubble goes, the skip button shows and the fade starts as the phone goes back.
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 0.0, .fade = false});
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // The shared step was told not to fade, as the fade is started here; this wait gives it half a
    // second before the camera jumps.
    co_await eng::Wait(0.5);
    SetPosRotation(gm->CameraReff, 3);
}

void SuiticaseController::CheckNumberOfObjectsPlaced() {
    // Four placed items still return here; the fifth makes the count 5 and goes on to the win.
    if (TotalObjectsPlaced <= 4) return;
    if (SuiticaseAnim) SuiticaseAnim->SetEnabled(true);
    // Runs beside the closing animation, so the items stay in view for its first half second.
    StartSequence(DestroyItemsSoon(AllDraggingObjects));
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

eng::Task SuiticaseController::DestroyItemsSoon(ObjectRef items) {
    co_await eng::Wait(0.5);
    // Checked after the wait, since the reference may be empty by then or from the start.
    if (items) eng::Destroy(items.Get());
}

ENG_REFLECT_IMPL(SuiticaseController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, AllDraggingObjects, HelpHandObj, SuiticaseAnim,
                            TotalObjectsPlaced, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, CheckNumberOfObjectsPlaced))
