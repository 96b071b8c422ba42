// The slot-drop chore's piece: dragged, it follows the pointer on the horizontal plane y = `yPos`
// (the press's distance from the main camera along the pointer's ray), x and z clamped to its
// bounds; released it glides home, unless the trigger it is inside matches, in which case it is
// placed there on that frame (also when it glides home through such a trigger). Once placed it
// ignores presses, triggers and movement. The sandwich piece and the tape strip say what matches,
// when triggers are tracked and what placing does (the difference table of the sandwich level).
#pragma once

#include "game/levels/office/PointerDragHandle.h"

class SlotDropChore : public PointerDragHandle {
public:
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    float yPos = 0;
    float xPos = 0, zPos = 0;

    void Update() override;

protected:
    virtual bool Matches(const eng::GameObject& trigger) const = 0;
    virtual void Place(eng::GameObject& trigger) = 0;

    ENG_REFLECT(SlotDropChore)
};
