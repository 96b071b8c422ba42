/*
 * Picks one target a frame for an unplaced piece, the clamped pointer point or home, and glides
 * there, unless a released piece is inside a matching trigger and gets placed.
 */
#include "game/levels/office/SlotDropChore.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "game/levels/office/DragMotion.h"

void SlotDropChore::Update() {
    if (ObjectPlaced) return;
    glm::vec3 target = MyInitialPos;
    if (dragging) {
        // Without a pointer point the target stays home, even while held.
        if (const std::optional<glm::vec3> p = dragmotion::PointerPoint(distance)) {
            xPos = std::clamp(p->x, xMin, xMax);
            zPos = std::clamp(p->z, zMin, zMax);
            target = {xPos, yPos, zPos};
        }
    } else if (EnteredObject && Matches(*EnteredObject)) {
        Place(*EnteredObject);
        return;
    }
    dragmotion::GlideToward(Owner(), target);
}

ENG_REFLECT_IMPL(SlotDropChore, PointerDragHandle, ENG_FIELDS(xMin, xMax, zMin, zMax, yPos), ENG_METHODS())
