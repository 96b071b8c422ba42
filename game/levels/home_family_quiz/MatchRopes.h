// What the match-the-following board and its stand-alone drawing share: the item under the
// pointer and a new rope from the template.
// The ray takes the nearest hit that carries `CheckMyColum`, so a dragged rope's own colliders
// (its end node and strand sit under the pointer) never hide the item beneath; no item is no hit.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

namespace eng {
class CameraComponent;
}
class CheckMyColum;
class RopeParentScript;

namespace matchropes {

struct ItemHit {
    CheckMyColum* item = nullptr;
    glm::vec3 point{0.0f};
};

ItemHit ItemUnderPointer(const eng::CameraComponent* camera);

// A copy of the rope template at `point` with no rotation, shown; null (logged) without a template
// or its `RopeParentScript`.
RopeParentScript* CreateRope(const eng::Ref<eng::GameObject>& RopeRefference, const glm::vec3& point);

// The item's box collider goes: it starts and ends no other rope.
void RetireItem(eng::GameObject& item);

}  // namespace matchropes
