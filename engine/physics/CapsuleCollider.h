// A capsule collider: `Height` is the full length including both caps, along `Direction`
// (0 = x, 1 = y, 2 = z); radius 0.5 and height 2 along y match the capsule primitive. A height
// below twice the radius gives a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f;
    int Direction = 1;

    ShapeParams Params() const override { return {Radius, Height, static_cast<float>(Direction), 0, 0, 0}; }
    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool dynamicBody) const override;

    ENG_REFLECT(CapsuleCollider)
};

}  // namespace eng
