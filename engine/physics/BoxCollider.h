// A box collider: `Size` is the full size in local units (1 x 1 x 1 matches the box primitive).
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    glm::vec3 Size{1.0f};

    ShapeParams Params() const override { return {Size.x, Size.y, Size.z, 0, 0, 0}; }
    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool dynamicBody) const override;

    ENG_REFLECT(BoxCollider)
};

}  // namespace eng
