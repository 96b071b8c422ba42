// A page root: the portrait reference screen (1080x1920 by default) scaled to the window. The
// scale rule is "match the smaller ratio": scale = min(width / 1080, height / 1920), so the whole
// reference fits in the window and the canvas grows along the other axis (a landscape window
// gets a wider canvas; anchors spread elements over it). A root canvas (one with no canvas above
// it) places its object at the window's centre with that scale, so its elements' world positions
// are window pixels. Root canvases draw in sort order (higher on top), ties in hierarchy order.
// Limits: a canvas inside another is only a group of its elements (its sort order is not used);
// screen-space overlay only, no world-space canvases.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace eng {

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    int SortOrder = 0;
    glm::vec2 ReferenceResolution{kReferenceWidth, kReferenceHeight};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRoot() const;
    // Window pixels per canvas unit.
    float ScaleFactor() const;
    // Places and scales a root canvas on the screen and sizes its rectangle.
    void PlaceOnScreen();

    // Active root canvases in drawing order (the last is on top). Sorted again only when canvases,
    // the hierarchy or a sort order changed; the list stays valid until the next call.
    static const std::vector<Canvas*>& RootsInOrder();

    ENG_REFLECT(Canvas)
};

}  // namespace eng
