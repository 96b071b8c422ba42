/*
 * Drives the box-taping level through two timed sequences with the player's taping between them.
 * LiftTheCallNow follows the phone call and ends by showing the tape strips; each placed strip
 * then calls CheckNumberOfObjectsPlaced, which shows the next hint or starts FinalOne. The strips
 * write TotalObjectsPlaced, TempIntHelp and PlasterCorrect through Instance, and this class only
 * reads them.
 */
#include "game/levels/office/PackBoxesController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

eng::Ref<PackBoxesController> PackBoxesController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PackBoxesController::Instance = nullptr; });
}

void PackBoxesController::Awake() { Instance = this; }

void PackBoxesController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_PackBoxes", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void PackBoxesController::Update() {
    // Covers the start that the gate held back in Start. Nothing in this class remembers that the
    // level has begun, so the code relies on WalkEnded being true for one frame per walk.
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void PackBoxesController::StartLevel() { PhoneCallOpening::StartLevel(*this, AllPositions); }

void PackBoxesController::BossCalling() { PhoneCallOpening::BossCalling(); }

void PackBoxesController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

// No fade and no fast-forward in this sequence.
eng::Task PackBoxesController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = false});
    SetEquals(gm->PlayerAnimReff, 4);
    SetPosRotation(gm->PlayerParentReff, 3);
    SetPosRotation(gm->CameraReff, 4);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 5);
    if (gm->PlayerAnimReff) Hide(&gm->PlayerAnimReff->Owner());
    Show(HelpPatch);
    Show(HelpAnim);
    co_await eng::Wait(1.0);
    SetEquals(Box1, 1);
    SetEquals(Box2, 1);
    co_await eng::Wait(2.0);
    Show(Plasters);
}

void PackBoxesController::CheckNumberOfObjectsPlaced() {
    // The strip raises the total before calling, so the first arrives with 1 and gets a hint,
    // while the second arrives with 2 and starts the ending.
    if (TotalObjectsPlaced > 1) {
        StartSequence(FinalOne());
        Hide(HelpPatch);
        return;
    }
    eng::Log::Info(eng::Str("TempIntHelp : ", TempIntHelp));
    // The left strip leaves 1 in TempIntHelp and brings up HelpAnim; the other leaves 2 and brings
    // up HelpAnim_2.
    Show(TempIntHelp == 1 ? HelpAnim : HelpAnim_2);
}

// At normal speed the boy appears at 1.5 s, the fast-forward button at 1.7 s, the outcome at 4.2 s
// and the result page at 7.2 s.
eng::Task PackBoxesController::FinalOne() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(BoyCharacter);
    SetPosRotation(gm->CameraReff, 6);
    co_await eng::Wait(0.2);
    gm->ShowFastForwardBtn();
    SetEquals(BoyCharacter, 1);
    co_await eng::Wait(2.5);
    SetPosRotation(gm->CameraReff, 7);
    // True means the last strip lies on the slot of its own name, which is the losing outcome.
    if (PlasterCorrect) {
        Show(LoverSad);
        Show(Bra);
        SetEquals(EmpChracter, 1);
        co_await eng::Wait(3.0);
        if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
    } else {
        Show(LoverDance);
        Hide(Bra);
        co_await eng::Wait(3.0);
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    }
    // Both outcomes reach this line, so a speed-up chosen during the scene does not last beyond
    // it.
    gm->GameNormalSpeed();
}

ENG_REFLECT_IMPL(PackBoxesController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, Plasters, LoverDance, LoverSad, Bra, HelpPatch, HelpAnim,
                            HelpAnim_2, Box1, Box2, BoyCharacter, EmpChracter),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, CheckNumberOfObjectsPlaced))
