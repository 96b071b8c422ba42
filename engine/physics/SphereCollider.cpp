/*
 * Builds the Bullet sphere for a collider from its radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/physics/BulletShape.h"

namespace eng {

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const glm::vec3& scale, bool) const {
    glm::vec3 s = glm::abs(scale);
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; the floor keeps a zero scale from making a
    // zero-size sphere.
    float radius = std::max(std::abs(Radius) * std::max({s.x, s.y, s.z}), 1e-4f);
    auto out = std::make_unique<ColliderShape>();
    out->shape = std::make_unique<btSphereShape>(radius);
    return out;
}

ENG_REFLECT_IMPL(SphereCollider, eng::Collider, ENG_FIELDS(Radius), ENG_METHODS())
}  // namespace eng
