/*
 * Shifts the object's world z by the pointer's z change since the last press or drag event, times
 * dragSpeed, with lastMousePos as the shared reference that a press resets.
 */
#include "game/core/components/clampPosZ.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

void clampPosZ::OnPointerDown(const eng::PointerEvent& event) {
    (void)event;
    lastMousePos = eng::Input::MousePosition();
}

void clampPosZ::OnDrag(const eng::PointerEvent& event) {
    (void)event;
    const glm::vec3 pointer = eng::Input::MousePosition();
    glm::vec3 p = Owner().Position();
    p.z += (pointer.z - lastMousePos.z) * dragSpeed;
    Owner().SetPosition(p);
    // Moved on each time, so a drag adds only the step since the previous event.
    lastMousePos = pointer;
}

void clampPosZ::Update() {
    glm::vec3 p = Owner().Position();
    if (p.x > ZValues.y)
        p.z = ZValues.y;
    else if (p.x < ZValues.x)
        p.z = ZValues.x;
    else
        return;
    Owner().SetPosition(p);
}

ENG_REFLECT_IMPL(clampPosZ, eng::Behaviour, ENG_FIELDS(ZValues, dragSpeed), ENG_METHODS())
