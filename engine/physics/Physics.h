// Queries and settings of the physics world of the current engine: ray casts against every enabled
// collider (triggers too, unless asked not to) filtered by the layer of the collider's object,
// and gravity. Rays see colliders made or moved since the last step. A ray that starts inside a
// collider does not hit that collider. An infinite length reaches every collider in the world.
// A zero or non-finite direction, or a length that is not above zero, hits nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider;
    GameObject* object;
    glm::vec3 point;
    glm::vec3 normal;
    float distance;
};

class Physics {
public:
    // The nearest hit within maxDistance (infinity allowed) on a layer in layerMask (-1: all).
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             int32_t layerMask = -1, bool hitTriggers = true);
    // Every hit, nearest first; one per collider.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              int32_t layerMask = -1, bool hitTriggers = true);

    static glm::vec3 Gravity();  // (0, -9.81, 0) until set
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace eng
