#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/physics/BulletShape.h"

namespace eng {

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const glm::vec3& scale, bool) const {
    glm::vec3 half = glm::max(glm::abs(Size * scale) * 0.5f, glm::vec3(1e-4f));
    auto out = std::make_unique<ColliderShape>();
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside the box; it must stay well under the smallest half extent.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    out->shape = std::move(box);
    return out;
}

ENG_REFLECT_IMPL(BoxCollider, eng::Collider, ENG_FIELDS(Size), ENG_METHODS())
}  // namespace eng
