/*
 * Takes the car level from its intro to the result. Opening stops the timeline and waits for the
 * tap, StartLevel plays it, OnTimeLineStopped swaps in the driving set, and StartCar begins the
 * tween that ends in OnDone. Meanwhile OnObjectPass and OnObjectFail raise counts kept in
 * carLevelProgress, and OnDone compares those same fields, so the HUD component holds the score.
 */
#include "game/levels/laptop_phone_outings/CarLevelController.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/levels/laptop_phone_outings/CarDrive.h"
#include "game/levels/laptop_phone_outings/CarLevelProgress.h"

void CarLevelController::Awake() {
    // Replaces any total set on the HUD component, so both counters are measured against 7.
    if (carLevelProgress) carLevelProgress->total = 7;
    Hide(props);
    Hide(carObject);
    Show(timelineObject1);
}

void CarLevelController::Start() {
    LevelScript::Start();
    StartSequence(Opening());
}

eng::Task CarLevelController::Opening() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The game manager is used here without a check, so its instance must exist by the time this
    // sequence starts.
    Hide(gm->BossParentReff);
    Hide(gm->CameraReff);
    co_await eng::Wait(0.7);
    if (playableDirector) playableDirector->Stop();
    ShowTapToStart();
}

void CarLevelController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void CarLevelController::StartLevel() {
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    TapToStartOpening::HideTapToStart();
    if (playableDirector) playableDirector->Play();
}

void CarLevelController::OnTimeLineStopped() {
    Hide(timelineObject1);
    Show(carCamera);
    Show(props);
    Show(carObject);
    Show(tap2StartCar);
}

void CarLevelController::StartCar() {
    if (carLevelProgress) carLevelProgress->Owner().SetActive(true);
    Hide(tap2StartCar);
    // A share of 1 covers the whole road. OnDone is passed as text, so a rename has to be made
    // here and in ENG_METHODS too.
    cardrive::Drive(*this, pathFollower, 1.0f, 20.0f, "OnDone");
}

void CarLevelController::OnObjectPass() {
    if (!carLevelProgress) return;
    ++carLevelProgress->anglePAFillValue;
    carLevelProgress->Refresh();
    carLevelProgress->DisplayEmoji(true);
}

void CarLevelController::OnObjectFail() {
    if (!carLevelProgress) return;
    ++carLevelProgress->savagePAFillValue;
    carLevelProgress->Refresh();
    carLevelProgress->DisplayEmoji(false);
}

// Writes the same field as the tween in cardrive::Drive, so a value set during the drive lasts
// only until the tween's next step.
void CarLevelController::UpdateCar(float x) {
    if (pathFollower) pathFollower->distanceTravelled = x;
}

void CarLevelController::OnDone() {
    cardrive::RollOn(*this, camera, pathFollower);
    // Deactivating the HUD object leaves its fields as they are, so the counts can still be
    // compared below.
    if (carLevelProgress) carLevelProgress->Owner().SetActive(false);
    // The comparison is strict: 3 angels to 2 savages win, while 2 to 2 lose. Without a HUD
    // component there is no score and the level is lost.
    const bool won = carLevelProgress && carLevelProgress->savagePAFillValue < carLevelProgress->anglePAFillValue;
    if (won) {
        UIManager::Instance->ShowLevelCompletePage();
    } else {
        UIManager::Instance->ShowLevelFailPage();
    }
}

ENG_REFLECT_IMPL(CarLevelController, LevelScript,
                 ENG_FIELDS(carLevelProgress, timelineObject1, props, carObject, carCamera, camera, playableDirector,
                            tap2StartCar, pathFollower),
                 ENG_METHODS(ShowTapToStart, StartLevel, OnTimeLineStopped, StartCar, OnObjectPass, OnObjectFail,
                             UpdateCar, OnDone, Opening))
