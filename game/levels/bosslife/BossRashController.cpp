/*
 * Runs the rash level as a chain of timed sequences. A tap on an answer goes through Answer, which
 * hides the panels and starts the coroutine for that answer; the coroutine poses the characters,
 * moves the camera between numbered markers and ends by showing the next panel or the rubbing
 * stage. LiftTheCallNow leads to panel 0, while FirstStageAnswer and Show2 both lead to panel 2.
 * The boss selection in GameManager picks both the model and the rash placement, so NudeBoss and
 * RashPositions must keep the same order.
 */
#include "game/levels/bosslife/BossRashController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<BossRashController> BossRashController::Instance;

namespace {
// The static pointer outlives the level object, so a statics reset has to clear it.
const bool kReset = eng::Statics::OnReset([] { BossRashController::Instance = nullptr; });
}  // namespace

void BossRashController::Awake() { Instance = this; }

// The level opens here at once when the walk gate already passes; otherwise Update opens it on the
// frame the walk ends.
void BossRashController::Start() {
    ScrubReportController::Start();
    LoadControllers("Controllers/Zoda_BossRash", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void BossRashController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

// The selection counts from 1 and the lists from 0, so selection 3 reads entry 2. A missing
// GameManager gives -1, as does a selection of 0, so callers must check the range before indexing.
int BossRashController::BossIndex() {
    return GameManager::Instance ? GameManager::Instance->BossSelectedIndex - 1 : -1;
}

BossRashController::AnimatorRef BossRashController::ChosenBoss() const {
    const int i = BossIndex();
    if (i >= 0 && i < static_cast<int>(NudeBoss.size())) return NudeBoss[static_cast<size_t>(i)];
    // Adds the 1 back so that the message names the selection as GameManager counts it, not the
    // list index.
    eng::Log::Error(eng::Str("BossRashController: no boss model ", i + 1, " in `NudeBoss`"));
    return nullptr;
}

void BossRashController::StartLevel() {
    if (!GameManager::Instance) return;
    // The cabin shows the trouserless model of the boss in force, and only that one.
    const int chosen = BossIndex();
    // An index outside the list matches no entry, in which case every model ends up hidden.
    for (size_t i = 0; i < NudeBoss.size(); ++i) {
        if (NudeBoss[i]) SetShown(ObjectRef(&NudeBoss[i]->Owner()), static_cast<int>(i) == chosen);
    }
    PhoneCallOpening::StartLevel(*this, AllPositions);
}

void BossRashController::BossCalling() { PhoneCallOpening::BossCalling(); }

void BossRashController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task BossRashController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.5});
    SetPosRotation(gm->CameraReff, 3);
    SetPosRotation(gm->PlayerParentReff, 4);
    if (gm->PlayerParentReff && Marker(5))
        eng::Tween::MoveTo(gm->PlayerParentReff.Get(), Marker(5)->Position(), 2.0f)
            .SetDelay(0.02f)
            .SetEase(eng::Ease::Linear);
    SetEquals(gm->PlayerAnimReff, 4);
    // The walk to marker 5 takes 2 s after a 0.02 s delay and so ends at 2.02 s. Waiting 2.05 s
    // lets it finish before the player is set down at marker 6; a shorter wait would leave the
    // tween still moving her.
    co_await eng::Wait(2.05);
    SetEquals(gm->PlayerAnimReff, 5);
    SetPosRotation(gm->PlayerParentReff, 6);
    SetPosRotation(gm->CameraReff, 14);
    ShowPanel(0);
}

// ---- answers ----

void BossRashController::Answer(const ObjectRef& OtherButton, eng::Task outcome) {
    // This hiding comes 0.1 s later, while the outcome is started in the same call. An outcome
    // must therefore not show a panel from OptionsArray in its first 0.1 s, or the panel would be
    // hidden again.
    StartSequence(HideAllOptions());
    OptionPulse::Pulse(OtherButton);
    Hide(OtherButton);
    StartSequence(std::move(outcome));
    ButtonSound();
}

void BossRashController::WhereAreYourPants(ObjectRef OtherButton) { Answer(OtherButton, Show1()); }
void BossRashController::WhatASuprise(ObjectRef OtherButton) { Answer(OtherButton, ShowSup()); }
void BossRashController::IamNotThatType(ObjectRef OtherButton) { Answer(OtherButton, Show2(1)); }
void BossRashController::SoundsFun(ObjectRef OtherButton) { Answer(OtherButton, Show2(2)); }
void BossRashController::NotThatType(ObjectRef) {}
void BossRashController::HelpHimClick(ObjectRef OtherButton) { Answer(OtherButton, HelpNow()); }

// No pulse: the panel stays up until a video has been watched.
void BossRashController::RunAwayClick(ObjectRef) {
    // The video may end after the level has gone, so the callback tests its reference before it
    // uses the level.
    eng::Ref<BossRashController> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::suspenselevel, [self] {
        if (self) self->VideoSuccess();
    });
}

// ---- sequences ----

eng::Task BossRashController::HideAllOptions() {
    co_await eng::Wait(0.1);
    HideAll(OptionsArray);
}

eng::Task BossRashController::Show1() { return FirstStageAnswer(PA_WherePants); }
eng::Task BossRashController::ShowSup() { return FirstStageAnswer(PA_Suprise); }

// The bubble stays for 3 s and the boss's reply for 2.5 s, so panel 2 and the rash appear 5.5 s
// after the start. The bubble is taken by value because the coroutine still needs it after its
// waits, when the caller's argument may be gone.
eng::Task BossRashController::FirstStageAnswer(ObjectRef bubble) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!OptionsArray.empty()) Hide(OptionsArray[0]);
    Show(bubble);
    SetEquals(gm->PlayerAnimReff, 10);
    SetPosRotation(gm->CameraReff, 7);
    co_await eng::Wait(3.0);
    Hide(bubble);
    SetPosRotation(gm->CameraReff, 8);
    SetEquals(ChosenBoss(), 1);
    Show(BossSpeak1);
    co_await eng::Wait(2.5);
    ShowPanel(2);
    Hide(BossSpeak1);
    SetPosRotation(gm->CameraReff, 9);
    SetEquals(ChosenBoss(), 6);
    ShowRash();
}

// Copies position, angles and scale from the entry for the boss selection onto the one shared
// mark. If that entry is missing, the mark is still shown but stays where it was. Hiding
// BossSpeak2 here is also what ends the boss's reply in Show2.
void BossRashController::ShowRash() {
    Show(blackMark);
    Hide(BossSpeak2);
    const int i = BossIndex();
    if (!blackMark || i < 0 || i >= static_cast<int>(RashPositions.size()) || !RashPositions[static_cast<size_t>(i)])
        return;
    const eng::GameObject& at = *RashPositions[static_cast<size_t>(i)];
    blackMark->SetPosition(at.Position());
    blackMark->SetEuler(at.Euler());
    blackMark->SetLocalScale(at.LocalScale());
}

// An Index of 1 shows the refusal bubble and any other value the second one. Panel 2 opens after
// 2.5 + 3.0 = 5.5 s, and the rash follows half a second later.
eng::Task BossRashController::Show2(int Index) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->PlayerAnimReff, 6);
    Show(Index == 1 ? PA_NotThatType : PA_SoundsFun);
    co_await eng::Wait(2.5);
    // Both bubbles are hidden without asking which one Index had shown.
    Hide(PA_SoundsFun);
    Hide(PA_NotThatType);
    SetPosRotation(gm->CameraReff, 9);
    SetEquals(ChosenBoss(), 3);
    Show(BossSpeak2);
    co_await eng::Wait(3.0);
    SetEquals(ChosenBoss(), 4);
    ShowPanel(2);
    co_await eng::Wait(0.5);
    ShowRash();
}

// The rubbing stage opens 3.5 s after the tap; from then on ScrubCompleted is what carries the
// level to its win.
eng::Task BossRashController::HelpNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm->PlayerAnimReff, 8);
    SetPosRotation(gm->CameraReff, 9);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 11);
    Show(MassageCharacter);
    Show(HelpImage);
    Show(PercentParent);
}

// RunAwayClick skips Answer, so the panels are hidden here, at once and again by the delayed
// sequence. RunNow is started by its name, so the string must follow any rename.
void BossRashController::VideoSuccess() {
    StartSequence(HideAllOptions());
    HideAll(OptionsArray);
    Invoke("RunNow", 1.5f);
    ButtonSound();
}

void BossRashController::RunNow() {
    // The usual player, boss and camera rigs are switched off first, because the cut-scene object
    // shown next takes over the picture.
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(false, false, false);
    if (PlayableDir_1) Show(ObjectRef(&PlayableDir_1->Owner()));
    Hide(Boss_NoPants);
    Hide(RashImage);
}

// ---- scene-bound ----

void BossRashController::ShowLC() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

// The fail page opens in this same call, while the 1 s walk to marker 13 and the 0.2 s turn are
// still running.
void BossRashController::TweenComp() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (gm && gm->PlayerParentReff) {
        if (Marker(13))
            eng::Tween::MoveTo(gm->PlayerParentReff.Get(), Marker(13)->Position(), 1.0f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(gm->PlayerParentReff.Get(), eng::Axis::Y, 0.0f, 0.2f).SetEase(eng::Ease::Linear);
    }
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

void BossRashController::ShowGameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetPosRotation(gm->BossParentReff, 3);
    SetPosRotation(gm->CameraReff, 4);
    SetEquals(gm->BossAnimReff, 1);
}

void BossRashController::ScrubCompleted() {
    Hide(PercentParent);
    Hide(RashImage);
    // The flag is set before the win page opens, so code that reads it from then on finds the
    // cleaning finished.
    CleaningCompleted = true;
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(BossRashController, ScrubReportController,
                 ENG_FIELDS(CallButton, BossMainText, PA_WherePants, PA_Suprise, PA_NotThatType, PA_SoundsFun,
                            RashPositions, NudeBoss, MassageCharacter, IceEffect, BossSpeak1, BossSpeak2, RashImage,
                            Boss_NoPants, PlayableDir_1, RunObjTemp),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, WhereAreYourPants, WhatASuprise,
                             IamNotThatType, SoundsFun, NotThatType, HelpHimClick, RunAwayClick, HideAllOptions, Show1,
                             ShowSup, Show2, HelpNow, ShowRash, VideoSuccess, RunNow, ShowLC, TweenComp, ShowGameView))
