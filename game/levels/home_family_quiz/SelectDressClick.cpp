/*
 * Hands a released press to the dressing or wig controller that exists, which runs the sequence
 * its own `DressSelected` returns for the piece's number.
 */
#include "game/levels/home_family_quiz/SelectDressClick.h"

#include "engine/core/Reflect.h"
#include "game/levels/common/LevelScript.h"
#include "game/levels/home_family_quiz/DressController.h"
#include "game/levels/home_family_quiz/DressControllerDaughter.h"
#include "game/levels/home_family_quiz/WigController.h"

// Taking the press is what makes the release come back here.
void SelectDressClick::OnPointerDown(const eng::PointerEvent&) {}

void SelectDressClick::OnPointerUp(const eng::PointerEvent&) {
    // The two dressing levels are tried in turn, each behind its own null check, so a piece needs
    // no setting that says which level it belongs to.
    if (DressControllerDaughter::Instance)
        DressControllerDaughter::Instance->StartSequence(
            DressControllerDaughter::Instance->DressSelected(SelectedDress));
    if (DressController::Instance)
        DressController::Instance->StartSequence(DressController::Instance->DressSelected(SelectedDress));
    LevelScript::ButtonSound();
}

void SelectedWigClick::OnPointerDown(const eng::PointerEvent&) {}

void SelectedWigClick::OnPointerUp(const eng::PointerEvent&) {
    if (WigController::Instance)
        WigController::Instance->StartSequence(WigController::Instance->DressSelected(SelectedDress));
    // Stands outside the check, so the tap is heard even when there is no controller to take it.
    LevelScript::ButtonSound();
}

ENG_REFLECT_IMPL(SelectDressClick, eng::Behaviour, ENG_FIELDS(SelectedDress), ENG_METHODS())
ENG_REFLECT_IMPL(SelectedWigClick, eng::Behaviour, ENG_FIELDS(SelectedDress), ENG_METHODS())
