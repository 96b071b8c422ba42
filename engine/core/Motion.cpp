/*
 * Stateless vector and quaternion maths for stepping, facing and blending. Since q and -q are the
 * same rotation, the blends negate the target when the dot product is negative, which picks the
 * shorter arc. RotateTowards uses AngleBetween to turn a step in degrees into a slerp fraction.
 */
#include "engine/core/Motion.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // The zero test matters when maxDistance is negative: equal points would otherwise reach the
    // division by zero.
    if (length <= maxDistance || length == 0.0f) return to;
    return from + d / length * maxDistance;
}

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    const float length = glm::length(direction);
    // Negating the comparison also sends a NaN length to the identity.
    if (!(length > 1e-6f)) return glm::quat(1, 0, 0, 0);
    const glm::vec3 forward = direction / length;
    // Looking straight along the up axis: any up at right angles does.
    glm::vec3 u = up;
    if (glm::length(glm::cross(forward, u)) < 1e-6f)
        u = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    return glm::quatLookAtLH(forward, u);
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    const glm::quat blend = a * (1.0f - t) + target * t;
    const float length = glm::length(blend);
    return length > 0.0f ? blend / length : b;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, target, t));
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // atan2 of the turn between them keeps small angles exact where acos of a dot near 1 does not.
    const glm::quat d = glm::conjugate(a) * b;
    // The absolute w treats d and -d as one turn, so the result never exceeds 180.
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    // With 90 degrees to go and a limit of 30, the fraction is 1/3.
    return glm::slerp(from, target, maxDegrees / angle);
}

}  // namespace eng
