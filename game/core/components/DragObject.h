// Drags an object over the horizontal plane at height `yOffsetForDraggedObject` while a press that
// began on its collider is held: it eases (5 x frame time a frame) towards the point under the
// pointer, x clamped to -40 .. 40; its z is never changed.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/components/GroundPlane.h"

class DragObject : public eng::Behaviour, public eng::IDragHandler {
public:
    float yOffsetForDraggedObject = 1.0f;

    void Start() override;
    void OnDrag(const eng::PointerEvent& event) override;

    ENG_REFLECT(DragObject)

private:
    GroundPlane plane;
    float distance = 0.0f;
    float Xpos = 0.0f;
    float Ypos = 0.0f;
    float Zpos = 0.0f;
};
