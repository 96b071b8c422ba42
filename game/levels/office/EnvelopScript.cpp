/*
 * Compares the pointer's height at press and release to recognise an upward swipe.
 */
#include "game/levels/office/EnvelopScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/levels/office/FindingController.h"

void EnvelopScript::OnPointerDown(const eng::PointerEvent& event) { PosY_1 = event.position.y; }

void EnvelopScript::OnPointerUp(const eng::PointerEvent& event) {
    PosY_2 = event.position.y;
    Diff = PosY_2 - PosY_1;
    // Exactly 200 is still too short: a press at 300 needs a release above 500.
    if (Diff <= 200.0f) return;
    if (FindingController::Instance) FindingController::Instance->PlayEnvelopAnimation_1();
    Owner().SetActive(false);
}

ENG_REFLECT_IMPL(EnvelopScript, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
