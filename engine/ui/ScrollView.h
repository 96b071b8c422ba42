// A minimal scroll view: its own rectangle is the viewport and clips everything under it (drawing
// and pointer hits); dragging moves the Content rectangle along the allowed axes, kept so the
// content covers the viewport (content smaller than the viewport stays at its top or left edge).
// Limits: no inertia, elasticity, scroll bars or wheel; the content should be unrotated.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ScrollView : public Component, public IDragHandler {
public:
    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;

    void Awake() override;
    void OnDrag(const PointerEvent& event) override;

    // Moves the content by a window-pixel offset, within the limits.
    void ScrollBy(glm::vec2 pixels);

    ENG_REFLECT(ScrollView)
};

}  // namespace eng
