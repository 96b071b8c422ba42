/*
 * Turns each drag event into one easing step towards the point where the pointer's ray meets the
 * plane. The plane is built once in `Start`, so a later change of `yOffsetForDraggedObject`
 * doesn't move it.
 */
#include "game/core/components/DragObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void DragObject::Start() { plane = GroundPlane{yOffsetForDraggedObject}; }

void DragObject::OnDrag(const eng::PointerEvent& event) {
    std::optional<glm::vec3> hit = plane.UnderPointer(event.position, &distance);
    if (!hit) return;
    Xpos = std::clamp(hit->x, -40.0f, 40.0f);
    Ypos = hit->y;
    eng::GameObject& self = Owner();
    const glm::vec3 p = self.Position();
    const glm::vec3 to{Xpos, Ypos, p.z};
    // A 0.02 s frame covers 0.1 of the remaining way; the clamp stops frames over 0.2 s from
    // overshooting.
    self.SetPosition(p + (to - p) * std::clamp(5.0f * eng::Time::DeltaTime(), 0.0f, 1.0f));
}

ENG_REFLECT_IMPL(DragObject, eng::Behaviour, ENG_FIELDS(yOffsetForDraggedObject), ENG_METHODS())
