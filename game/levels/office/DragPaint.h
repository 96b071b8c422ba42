// The paint tool's handle: dragged on the vertical plane z = `zPos`, x clamped to [`xMin`, `xMax`]
// and its height at 1.5 x the pointer's height clamped to [`yMin`, `yMax`]. It rests once the
// level has ended; a press hides the hints of the massage, rash and wall-painting levels and of
// the paint mini-game, where those are loaded.
#pragma once

#include "game/levels/office/ToolDragHandle.h"

class DragPaint : public ToolDragHandle {
protected:
    bool Resting() const override;
    glm::vec3 DragTarget(const glm::vec3& p) override;
    void Pressed() override;

    ENG_REFLECT(DragPaint)
};
