// A sphere collider: `Radius` in local units (0.5 matches the sphere primitive). A scaled object
// uses its largest scale axis.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float Radius = 0.5f;

    ShapeParams Params() const override { return {Radius, 0, 0, 0, 0, 0}; }
    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool dynamicBody) const override;

    ENG_REFLECT(SphereCollider)
};

}  // namespace eng
