// CPU geometry of the 2D layer: every rectangle and text box of a frame becomes quads in one vertex
// list, split into batches wherever the texture, the clip rectangle or the need for a fill cut
// changes, keeping list order. Fill amounts travel as vertex data and are cut per pixel by the
// shader.
#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayoutCache.h"

#include <optional>
#include <vector>

namespace eng {

struct OverlayVertex {
    glm::vec2 position;  // window pixels
    glm::vec2 uv;
    glm::vec4 colour;
    glm::vec2 local;  // 0..1 across the rectangle, for fill amounts
    glm::vec4 fill;   // method, amount, origin, clockwise
};

struct OverlayBatch {
    TextureHandle texture;              // when atlas is null; none means plain colour
    const GlyphAtlas* atlas = nullptr;  // text batches
    std::optional<ScreenRect> clip;
    bool filled = false;  // some of its rectangles show only part of themselves (a fill amount)
    size_t first = 0;
    size_t count = 0;
};

struct OverlayGeometry {
    std::vector<OverlayVertex> vertices;  // triangles
    std::vector<OverlayBatch> batches;
};

// Clears `out` and fills it from the frame's 2D items; texts are laid out through `texts`.
void BuildOverlay(const std::vector<UiItem>& items, TextLayoutCache& texts, OverlayGeometry& out);

}  // namespace eng
