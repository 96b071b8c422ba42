/*
 * Relays press and release to the running eating level, looked up anew for each event, so without
 * one both do nothing.
 */
#include "game/levels/home_family_quiz/EatNow.h"

#include "engine/core/Reflect.h"
#include "game/levels/home_family_quiz/EatingLevel.h"

void EatNow::OnPointerDown(const eng::PointerEvent&) {
    if (EatingLevel* level = EatingLevel::Running()) level->PressEat();
}

void EatNow::OnPointerUp(const eng::PointerEvent&) {
    if (EatingLevel* level = EatingLevel::Running()) level->ReleaseEat();
}

ENG_REFLECT_IMPL(EatNow, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
