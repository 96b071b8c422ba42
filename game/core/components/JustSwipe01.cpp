/*
 * Turns pointer movement into a clamped swipe value and a smoothed copy that trails it. The
 * pointer's position is recorded every frame, held or not, so each difference spans a single
 * frame.
 */
#include "game/core/components/JustSwipe01.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

void JustSwipe01::Update() {
    const glm::vec3 pointer = eng::Input::MousePosition();
    mouseDelta = glm::vec2(pointer) - previousPos;
    previousPos = glm::vec2(pointer);
    // The press frame counts as not held, which keeps the pointer's jump to the press point out of
    // the sum.
    if (!eng::Input::GetMouseButton(0) || eng::Input::GetMouseButtonDown(0)) {
        valueDelta = {0.0f, 0.0f};
    } else {
        const float height = static_cast<float>(eng::Screen::Height());
        // At speed 1 and height 1000, 50 pixels add 0.05. Both axes divide by the height, so equal
        // movements count equally; a disabled axis stays 0.
        const float x = horizontal ? std::clamp(valueDelta.x + speed * mouseDelta.x / height, -1.0f, 1.0f) : 0.0f;
        const float y = vertical ? std::clamp(valueDelta.y + speed * mouseDelta.y / height, -1.0f, 1.0f) : 0.0f;
        valueDelta = {x, y};
    }
    valueDeltaLerp += (valueDelta - valueDeltaLerp) * std::clamp(5.0f * eng::Time::DeltaTime(), 0.0f, 1.0f);
    char line[64];
    std::snprintf(line, sizeof line, "(%.2f, %.2f)", valueDeltaLerp.x, valueDeltaLerp.y);
    eng::Log::Info(line);
}

ENG_REFLECT_IMPL(JustSwipe01, eng::Behaviour, ENG_FIELDS(speed, horizontal, vertical, horizontalDelta, verticalDelta),
                 ENG_METHODS())
