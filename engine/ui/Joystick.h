// An on-screen joystick: pressing or dragging on its rectangle points it from the centre, and it
// reads a direction of length at most 1 (1 at the rim), horizontal and vertical parts, and whether
// it is held. Snapping an axis makes it read -1, 0 or 1 (0 within 22.5 degrees of the other axis).
// The handle rectangle, when set, follows the direction within HandleRange of the radius. Hiding
// its object lets go of it. Dead zones are the game's.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<RectTransform> Handle;
    float HandleRange = 1.0f;
    bool SnapX = false;
    bool SnapY = false;

    glm::vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool Held() const { return held_; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    ENG_REFLECT(Joystick)

private:
    void Point(glm::vec2 screen);
    void Release();
    glm::vec2 input_{0.0f};
    bool held_ = false;
    int pointerId_ = -1;
};

}  // namespace eng
