/*
 * Intersects a pointer ray with a horizontal plane by solving the ray's height for t.
 */
#include "game/core/components/GroundPlane.h"

#include <cmath>

#include "engine/camera/CameraComponent.h"

std::optional<glm::vec3> GroundPlane::UnderPointer(glm::vec2 screen, float* distance) const {
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return std::nullopt;
    const eng::Ray ray = camera->ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From height 10 with direction y -0.5, a plane at height 1 gives t = -9 / -0.5 = 18.
    const float t = (height - ray.origin.y) / ray.direction.y;
    // Written as a negation so that a NaN is rejected too.
    if (!(t > 0.0f)) return std::nullopt;
    if (distance) *distance = t;
    return ray.origin + ray.direction * t;
}
