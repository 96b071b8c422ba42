/*
 * Turns a released press on a dog into the controller's choice sequence, which runs on the
 * controller rather than here; with no controller the tap just sounds.
 */
#include "game/levels/home_family_quiz/SelectedDog.h"

#include "engine/core/Reflect.h"
#include "game/levels/common/LevelScript.h"
#include "game/levels/home_family_quiz/SelectDogController.h"

void SelectedDog::OnPointerDown(const eng::PointerEvent&) {}

void SelectedDog::OnPointerUp(const eng::PointerEvent&) {
    if (SelectDogController::Instance)
        SelectDogController::Instance->StartSequence(SelectDogController::Instance->DogChoosed(DogIndex));
    LevelScript::ButtonSound();
}

ENG_REFLECT_IMPL(SelectedDog, eng::Behaviour, ENG_FIELDS(DogIndex), ENG_METHODS())
