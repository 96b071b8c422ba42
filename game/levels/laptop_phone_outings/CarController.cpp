/*
 * Turns a sideways pan into a place across the road and a lean. The pan handlers only set state:
 * initPos is where the pan began, value is the offset of the running pan, and deltaForRotation
 * drives the lean. LateUpdate eases the target towards that state.
 */
#include "game/levels/laptop_phone_outings/CarController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"

namespace {
// At least 1, so the divisions by it hold even if the screen reports a height of 0.
float ScreenHeight() { return std::max(1.0f, static_cast<float>(eng::Screen::Height())); }
}  // namespace

void CarController::OnPanStart() {
    value = 0.0f;
    initPos = target ? target->LocalPosition().x : 0.0f;
    deltaForRotation = 0.0f;
    deltaForRotationPrevious = 0.0f;
}

void CarController::OnPanZoom(PanZoomData data) {
    value = speed * (data.currentPosition1.x - data.initialPosition1.x) / ScreenHeight();
    const float d = std::clamp(data.pointerEventData.delta.x / ScreenHeight() * 100.0f, -1.0f, 1.0f);
    // d is the pointer's step in percent of the screen height, held to -1..1, so 5 pixels on a
    // height of 1000 give 0.5. The lean follows the change between steps: two steps of 0.5 in a
    // row give 0.5, then 0.
    deltaForRotation = std::clamp(d - deltaForRotationPrevious, -1.0f, 1.0f);
    deltaForRotationPrevious = d;
}

void CarController::OnPanEnd(PanZoomData) {
    // The offset moves into the base before it is cleared, so the aim does not jump on release.
    initPos += value;
    value = 0.0f;
    deltaForRotation = 0.0f;
}

void CarController::LateUpdate() {
    if (!target) return;
    const float dt = static_cast<float>(eng::Time::DeltaTime());
    const glm::quat lean = glm::quat(glm::radians(glm::vec3(0.0f, deltaForRotation * 10.0f, 0.0f)));
    target->SetLocalRotation(eng::Slerp(target->LocalRotation(), lean, std::min(1.0f, dt * 10.0f)));
    const glm::vec3 aim{std::clamp(initPos + value, range.x, range.y), 0.0f, 0.0f};
    const glm::vec3 now = target->LocalPosition();
    // Covers 3 * dt of the remaining way, 6% at 0.02 s; the clamp stops a long frame from
    // overshooting. The aim's zeros also draw local y and z to 0.
    target->SetLocalPosition(now + (aim - now) * std::clamp(dt * 3.0f, 0.0f, 1.0f));
}

ENG_REFLECT_IMPL(CarController, eng::Behaviour, ENG_FIELDS(range, target, speed),
                 ENG_METHODS(OnPanStart, OnPanZoom, OnPanEnd))
