// The rectangle of an interface element, laid out inside its parent's rectangle: anchors (0..1 of
// the parent), pivot (0..1 of itself), size delta (added to the anchored span) and anchored
// position (pivot from the anchors' reference point), in canvas units (reference pixels). Local
// scale, rotation and z come from the object's transform, and a scale of 0 hides the element.
// World positions of elements are window pixels (origin bottom left, y up), because each root
// canvas places and scales itself on the screen.
// The object's transform and the anchored position stay in step both ways: layout writes the
// local position from the anchored position, and a transform moved by code or a tween since the
// last layout moves the anchored position instead (before its first layout, a transform already
// moved off the origin counts as moved). Limits: a parent without a RectTransform
// counts as an empty rectangle at its origin; no layout groups or size fitters.
#pragma once

#include <array>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace eng {

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 SizeDelta{100.0f, 100.0f};
    glm::vec2 AnchoredPosition{0.0f, 0.0f};

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    // Brings this rectangle and its ancestors up to date now (the event system and the overlay
    // do it every frame for active elements; call it after changing fields mid-frame).
    void Refresh();

    // After Refresh (or the frame's layout): the rectangle in local units, its min corner relative
    // to the pivot, and its size.
    glm::vec2 RectMin() const { return -Pivot * size_; }
    glm::vec2 RectSize() const { return size_; }
    // Local units to window pixels, as a 2D affine map; singular when scaled to 0.
    glm::mat3 LocalToScreen() const;
    // Bottom left, top left, top right, bottom right, in world space (window pixels).
    std::array<glm::vec3, 4> GetWorldCorners();
    // The window pixel under the centre of the rectangle.
    glm::vec2 ScreenCentre();
    // A window pixel to local units; false when the element is scaled to 0.
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local);
    bool ContainsScreenPoint(glm::vec2 screen);
    // The axis-aligned window-pixel box around the rectangle.
    ScreenRect ScreenBounds();

    void OnCloned(const Component& source) override;

    // For the layout pass: places this rectangle in `parent` (null: an empty one at its origin).
    void LayoutIn(const RectTransform* parent);
    // For root canvases: the rectangle covers `size` with its pivot at the object's position.
    void SetCanvasRect(glm::vec2 size);

    ENG_REFLECT(RectTransform)

private:
    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 lastWritten_{0.0f};  // the local x, y layout last wrote
    bool placed_ = false;
};

// The 2D affine part of a world matrix (x, y; z dropped).
glm::mat3 FlattenToScreen(const glm::mat4& world);

}  // namespace eng
