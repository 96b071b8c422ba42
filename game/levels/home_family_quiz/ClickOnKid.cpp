/*
 * Turns a released press on a candidate into a choice in the running pick-up level, with the
 * candidate's own collider as the gate for taps.
 */
#include "game/levels/home_family_quiz/ClickOnKid.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/common/LevelScript.h"
#include "game/levels/home_family_quiz/PickUpSonController.h"

void ClickOnKid::OnEnable() { SetTappable(false); }

// Taking the press is what makes the release come back here.
void ClickOnKid::OnPointerDown(const eng::PointerEvent&) {}

void ClickOnKid::OnPointerUp(const eng::PointerEvent&) {
    // The sequence is started on the level, not on this relay.
    if (PickUpSonController::Instance)
        PickUpSonController::Instance->StartSequence(PickUpSonController::Instance->ChildChoosed(KidIndex));
    // One choice per opening: the collider stays off until it is enabled again.
    SetTappable(false);
    LevelScript::ButtonSound();
}

void ClickOnKid::SetTappable(bool tappable) {
    if (eng::BoxCollider* collider = Owner().GetComponent<eng::BoxCollider>()) collider->SetEnabled(tappable);
}

ENG_REFLECT_IMPL(ClickOnKid, eng::Behaviour, ENG_FIELDS(KidIndex), ENG_METHODS())
