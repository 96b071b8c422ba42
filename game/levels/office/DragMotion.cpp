/*
 * Helpers for dragging in depth: CameraDistance measures how far away a thing is, PointerPoint
 * turns such a distance into a point under the pointer, and GlideToward moves a thing there by
 * degrees.
 */
#include "game/levels/office/DragMotion.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace dragmotion {

float CameraDistance(const eng::GameObject& object) {
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    return camera ? glm::distance(object.Position(), camera->Owner().Position()) : 0.0f;
}

std::optional<glm::vec3> PointerPoint(float distance) {
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return std::nullopt;
    const eng::Ray ray = camera->ScreenPointToRay(glm::vec2(eng::Input::MousePosition()));
    return ray.origin + ray.direction * distance;
}

void GlideToward(eng::GameObject& object, const glm::vec3& target) {
    const glm::vec3 position = object.Position();
    // A 0.02 s frame covers a fifth of the way. The clamp keeps frames longer than 0.1 s from
    // overshooting the target.
    const float t = std::clamp(10.0f * static_cast<float>(eng::Time::DeltaTime()), 0.0f, 1.0f);
    object.SetPosition(position + (target - position) * t);
}

}  // namespace dragmotion
