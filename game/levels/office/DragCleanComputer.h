// The cleaning tool's handle: dragged on the plane of world x = `zPos`, its world z clamped to
// [`xMin`, `xMax`] (kept in `xPos`) and its height at 1.1 x the pointer's height clamped to
// [`yMin`, `yMax`]. It does not test the level's end, so it still follows the pointer afterwards;
// a press hides the computer level's hint.
#pragma once

#include "game/levels/office/ToolDragHandle.h"

class DragCleanComputer : public ToolDragHandle {
protected:
    glm::vec3 DragTarget(const glm::vec3& p) override;
    void Pressed() override;

    ENG_REFLECT(DragCleanComputer)
};
