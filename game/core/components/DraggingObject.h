// Drags an object over the horizontal plane at height `fixedHieght`, snapped to a grid of
// `gridSnapSize` (halves round to the even neighbour), x clamped to -40 .. 40 and z to -7 .. 35;
// it eases there at 5 x frame time a frame while pressed and stays where the easing left it.
// The two colours are scene values nothing uses.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class DraggingObject : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    // Where a hit on the plane at `h` snaps to (the plane's height kept).
    glm::vec3 Snap(const glm::vec3& h) const;

    ENG_REFLECT(DraggingObject)

private:
    bool dragging = false;
    int gridSnapSize = 5;
    int fixedHieght = 5;
    eng::Color mouseOverColor{1.0f, 0.0f, 0.0f, 1.0f};
    eng::Color originalColor{0.0f, 1.0f, 0.0f, 1.0f};
};
