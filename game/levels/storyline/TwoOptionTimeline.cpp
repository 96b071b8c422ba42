/*
 * Runs a whole level on one timeline player: after a short setup the tap plays the intro, a signal
 * stops it and shows the answers, and the chosen asset then plays on the same player until an end
 * signal opens the complete or fail page. The player, the held things and the page managers may be
 * absent, but the `GameManager` must exist when the level starts.
 */
#include "game/levels/storyline/TwoOptionTimeline.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

void TwoOptionTimeline::Start() {
    LevelScript::Start();
    StartSequence(StartSequenceNow());
}

eng::Task TwoOptionTimeline::StartSequenceNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (CupNeeded && PlayerThings) Show(PlayerThings->CoofeeCup);
    if (HideSportArea) Hide(gm->SportsAreaParent);
    // The timelines bring their own camera and cast.
    Hide(gm->CameraReff);
    Hide(gm->BossParentReff);
    co_await eng::Wait(0.5);
    // Stops a player that is already running, so the intro does not go on behind the tap page;
    // `StartLevel` plays it.
    if (playableDirector) playableDirector->Stop();
    ShowTapToStart();
}

void TwoOptionTimeline::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void TwoOptionTimeline::StartLevel() {
    TapToStartOpening::HideTapToStart();
    if (playableDirector) playableDirector->Play();
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

void TwoOptionTimeline::OnTimeStopped() {
    // Tests the same conditions as the start, so a cup shown there is put away at the question.
    if (CupNeeded && PlayerThings) Hide(PlayerThings->CoofeeCup);
    Show(uiObject);
    if (playableDirector) playableDirector->Stop();
}

void TwoOptionTimeline::OnAnsBtnClicked(std::shared_ptr<eng::TimelineAsset> playableAsset) {
    PlayFromStart(std::move(playableAsset));
    Hide(uiObject);
}

void TwoOptionTimeline::PlayFromStart(std::shared_ptr<eng::TimelineAsset> playableAsset) {
    if (!playableDirector) return;
    playableDirector->SetAsset(std::move(playableAsset));
    // Clears any start offset left on the shared player, so the answer's timeline begins at 0.
    playableDirector->InitialTime = 0.0f;
    playableDirector->Play();
}

void TwoOptionTimeline::OnLevelEndA() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

void TwoOptionTimeline::OnLevelEndB() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(TwoOptionTimeline, LevelScript,
                 ENG_FIELDS(playableDirector, PlayerThings, uiObject, CupNeeded, HideSportArea),
                 ENG_METHODS(ShowTapToStart, StartLevel, OnTimeStopped, OnAnsBtnClicked, OnLevelEndA, OnLevelEndB))
