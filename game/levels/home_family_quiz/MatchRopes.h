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

// An accepted rope: its end stops following the pointer and its strand's collider is set on or off.
void FixRope(eng::GameObject& rope, const eng::Ref<eng::GameObject>& DragPoint, bool strandCollider);

// The item's box collider goes: it starts and ends no other rope.
void RetireItem(eng::GameObject& item);

}  // namespace matchropes
