/*
 * Starts the level when the walk to it ends, swaps the office for the carpet room and closes the
 * level on Done.
 */
#include "game/levels/home_family_quiz/CleanHomeLevel.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

void CleanHomeLevel::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void CleanHomeLevel::ShowGameView() {
    // Leaving here keeps the office camera on, so a level without a carpet room still has a
    // picture.
    if (!carpetLevel) return;
    Show(carpetLevel->PercentParent);
    Show(carpetLevel->MainGameObject);
    if (GameManager::Instance) Hide(GameManager::Instance->CameraReff);
    Show(carpetLevel->HelpImage);
}

// Tests no percentage itself: a call with a carpet room present wins, so the threshold rests on
// when the button is offered.
void CleanHomeLevel::DoneButtonClicked() {
    if (!carpetLevel) return;
    Hide(carpetLevel->PercentParent);
    carpetLevel->CleaningCompleted = true;
    Show(carpetLevel->Effect1);
    Show(carpetLevel->Effect2);
    Hide(carpetLevel->KitchenCarpet);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    ButtonSound();
    Hide(carpetLevel->DoneButton);
}

ENG_REFLECT_IMPL(CleanHomeLevel, LevelScript, ENG_FIELDS(CallButton, BossMainText, carpetLevel, RunObjTemp),
                 ENG_METHODS(ShowGameView, DoneButtonClicked))
