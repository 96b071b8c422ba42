// The drag handle of a scrubbing tool: dragged, it follows the pointer's point on its plane (the
// press's distance from the main camera along the pointer's ray), clamped to its bounds; released
// it glides home. Each frame it covers 10 x frame time (at most all) of the way to its target.
// `DragPaint` and `DragCleanComputer` say which plane, which bounds and when it rests.
#pragma once

#include "game/levels/office/PointerDragHandle.h"

class ToolDragHandle : public PointerDragHandle {
public:
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float zPos = 0;
    float xPos = 0, yPos = 0;

    void Update() override;

protected:
    // Where the dragged tool goes for the pointer's point `p`; sets `xPos` and `yPos`.
    virtual glm::vec3 DragTarget(const glm::vec3& p) = 0;

    ENG_REFLECT(ToolDragHandle)
};
