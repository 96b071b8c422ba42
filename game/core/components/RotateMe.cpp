/*
 * Exactly one axis turns in a frame, x winning over y, and the rate follows the frame rate:
 * `Speed` 2 at 60 frames a second makes 120 degrees a second.
 */
#include "game/core/components/RotateMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void RotateMe::Update() {
    if (RotateX)
        Owner().Rotate({Speed, 0.0f, 0.0f}, eng::Space::Self);
    else if (RotateY)
        Owner().Rotate({0.0f, Speed, 0.0f}, eng::Space::Self);
    else
        Owner().Rotate({0.0f, 0.0f, Speed}, eng::Space::Self);
}

ENG_REFLECT_IMPL(RotateMe, eng::Behaviour, ENG_FIELDS(RotateX, RotateY, RotateZ, Speed), ENG_METHODS())
