/*
 * Turns a tap on the box into an opening animation and a request to the runner for an item, unless
 * boxOpen is set.
 */
#include "game/boxtide/CartoonBox.h"

#include "engine/core/GameObject.h"

#include "engine/animation/Animator.h"
#include "game/boxtide/ObjectManager.h"

void CartoonBox::Start() {
    if (!cartoonAnimtor) cartoonAnimtor = Owner().GetComponentInChildren<eng::Animator>(true);
}

void CartoonBox::OnPointerDown(const eng::PointerEvent&) {
    if (!boxOpen) StartSequence(SpawnObjects());
}

eng::Task CartoonBox::SpawnObjects() {
    if (cartoonAnimtor) cartoonAnimtor->CrossFade("OpenBox", 1.0f);
    // Only the first tap waits; the flag makes later taps spawn without delay.
    if (!firsttimeBoxOpen) {
        firsttimeBoxOpen = true;
        co_await eng::Wait(0.5);
    }
    if (ObjectManager::instance) ObjectManager::instance->Spawn();
}

ENG_REFLECT_IMPL(CartoonBox, eng::Behaviour, ENG_FIELDS(cartoonAnimtor, boxOpen, firsttimeBoxOpen, peanutBox),
                 ENG_METHODS(SpawnObjects))
