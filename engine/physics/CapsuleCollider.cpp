/*
 * Builds a Bullet capsule with the world scale already worked into its radius and length.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BulletShape.h"

namespace eng {

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const glm::vec3& scale, bool) const {
    int axis = Direction;
    if (axis < 0 || axis > 2) {
        Log::Error(Str("CapsuleCollider on ", Owner().Path(), ": Direction ", Direction,
                       " is not 0 (x), 1 (y) or 2 (z); using y"));
        axis = 1;
    }
    glm::vec3 s = glm::abs(scale);
    // A capsule's section stays round, so the larger scale of the two other axes sets the radius.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float radius = std::max(std::abs(Radius) * across, 1e-4f);
    // Bullet's capsule height leaves out the caps. At scale 1, radius 0.5 and height 2 give 1; at
    // scale (3, 1, 1) along y the radius is 1.5, and 2 - 3 is clamped to 0.
    float straight = std::max(std::abs(Height) * s[axis] - 2.0f * radius, 0.0f);
    auto out = std::make_unique<ColliderShape>();
    if (axis == 0)
        out->shape = std::make_unique<btCapsuleShapeX>(radius, straight);
    else if (axis == 2)
        out->shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    else
        out->shape = std::make_unique<btCapsuleShape>(radius, straight);
    return out;
}

ENG_REFLECT_IMPL(CapsuleCollider, eng::Collider, ENG_FIELDS(Radius, Height, Direction), ENG_METHODS())
}  // namespace eng
