/*
 * Sends the tool toward the derived class's drag target while held and toward home otherwise, and
 * leaves it alone while resting.
 */
#include "game/levels/office/ToolDragHandle.h"

#include "engine/core/Reflect.h"
#include "game/levels/office/DragMotion.h"

void ToolDragHandle::Update() {
    if (Resting()) return;
    glm::vec3 target = MyInitialPos;
    if (dragging) {
        // Without a pointer point, the target remains home.
        if (const std::optional<glm::vec3> p = dragmotion::PointerPoint(distance)) target = DragTarget(*p);
    }
    dragmotion::GlideToward(Owner(), target);
}

ENG_REFLECT_IMPL(ToolDragHandle, PointerDragHandle, ENG_FIELDS(xMin, xMax, yMin, yMax, zPos), ENG_METHODS())
