/*
 * Carries a scrubbing level from the boss's call to the win page. StartLevel runs from Start, or
 * from Update once the walk ends, and schedules the call; LiftTheCallNow then reveals the surface.
 * The brush's ScrubCompleted and the player's DoneButtonClicked are two separate ways to the same
 * win.
 */
#include "game/levels/office/ScrubPhoneLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

void ScrubPhoneLevel::Start() {
    ScrubReportController::Start();
    LoadControllers("Controllers/Zoda_JustCall", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void ScrubPhoneLevel::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void ScrubPhoneLevel::StartLevel() {
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 1, 2);
    // Runs after the actors and camera are placed, so a level's own set-up can override that
    // placing.
    OwnSetUp();
    Invoke("BossCalling", 2.0f);
}

void ScrubPhoneLevel::BossCalling() { PhoneCallOpening::BossCalling(); }

void ScrubPhoneLevel::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task ScrubPhoneLevel::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText);
    // A further quarter second passes after the phone sequence before the surface, the camera move
    // and the help appear together.
    co_await eng::Wait(0.25);
    Show(MassageCharacter);
    Show(blackMark);
    SetPosRotation(gm->CameraReff, 7);
    Show(HelpImage);
    Show(PercentParent);
}

void ScrubPhoneLevel::ShowGameView() {
    GameManager& gm = *GameManager::Instance;
    SetPosRotation(gm.BossParentReff, 3);
    SetPosRotation(gm.CameraReff, 4);
    SetEquals(gm.BossAnimReff, 1);
}

void ScrubPhoneLevel::DoneButtonClicked() {
    // The virtual only moves the hiding ahead of the other steps; the last line hides the button
    // in either case.
    if (DoneHidesButtonFirst()) Hide(DoneButton);
    FinishScrubbing();
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    Hide(DoneButton);
}

void ScrubPhoneLevel::ScrubCompleted() {
    FinishScrubbing();
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(ScrubPhoneLevel, ScrubReportController, ENG_FIELDS(CallButton, BossMainText, MassageCharacter),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, ShowGameView, DoneButtonClicked))
