/*
 * Passes pointer presses and releases to the car-painting level running at that moment; it keeps
 * no state, so without such a level both do nothing.
 */
#include "game/levels/bosslife/tapAndHold.h"

#include "engine/core/Reflect.h"
#include "game/levels/bosslife/CarPaintingLevel.h"

void tapAndHold::OnPointerDown(const eng::PointerEvent&) {
    if (CarPaintingLevel* level = CarPaintingLevel::Running()) level->PressPump();
}

void tapAndHold::OnPointerUp(const eng::PointerEvent&) {
    if (CarPaintingLevel* level = CarPaintingLevel::Running()) level->ReleasePump();
}

ENG_REFLECT_IMPL(tapAndHold, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
