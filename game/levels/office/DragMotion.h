// The two motions of the chores' dragged things: the point at a distance along the main camera's
// ray through the pointer, and the glide that covers 10 x frame time (at most all) of the way to a
// target each frame.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace eng {
class GameObject;
}

namespace dragmotion {

// The distance from the main camera to `object`; 0 without a main camera.
float CameraDistance(const eng::GameObject& object);
// The point `distance` along the main camera's ray through the pointer; none without a camera.
std::optional<glm::vec3> PointerPoint(float distance);
void GlideToward(eng::GameObject& object, const glm::vec3& target);

}  // namespace dragmotion
