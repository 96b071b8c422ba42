/*
 * Tracks the pointer every frame and, while it is held, applies the scaled movement to the
 * target's local angles, passing each axis through `ClampAngle` before writing them back.
 */
#include "game/core/components/RotateCamWithSwipeClamp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

float RotateCamWithSwipeClamp::ClampAngle(float angle, float min, float max) {
    // `k` is the number of whole turns to shift the window by: for 290 with limits -60 and 60 it
    // is 1, so the window becomes 300 to 420 and the result is 300.
    const float k = std::floor((angle - ((min + max) / 2.0f - 180.0f)) / 360.0f);
    return std::clamp(angle, k * 360.0f + min, k * 360.0f + max);
}

void RotateCamWithSwipeClamp::OnEnable() {
    if (target) _rotation = target->LocalEuler();
}

void RotateCamWithSwipeClamp::Update() {
    const glm::vec3 pointer = eng::Input::MousePosition();
    mouseDelta = glm::vec2(pointer) - previousPos;
    // Updated even when nothing is held, so a delta never spans more than the time since the last
    // update.
    previousPos = glm::vec2(pointer);
    if (!eng::Input::GetMouseButton(0) || eng::Input::GetMouseButtonDown(0) || !target) return;
    const float height = static_cast<float>(eng::Screen::Height());
    // Read afresh so that turns made by other code are kept.
    _rotation = target->LocalEuler();
    if (horizontal)
        _rotation.y =
            ClampAngle(_rotation.y + speed * mouseDelta.x / height, clampAngleHorizontal.x, clampAngleHorizontal.y);
    if (vertical)
        _rotation.x =
            ClampAngle(_rotation.x + speed * mouseDelta.y / height, clampAngleForVertical.x, clampAngleForVertical.y);
    target->SetLocalEuler(_rotation);
}

ENG_REFLECT_IMPL(RotateCamWithSwipeClamp, eng::Behaviour,
                 ENG_FIELDS(speed, target, horizontal, vertical, clampAngleHorizontal, clampAngleForVertical),
                 ENG_METHODS())
