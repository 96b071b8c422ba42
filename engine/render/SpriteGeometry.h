// CPU geometry of camera-facing world sprites: line ribbons, particle billboards and label glyph
// quads, as plain triangles for one streamed buffer. Limits: line joints are not mitred (each
// point's side follows the average direction of its two segments); no line caps.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"

#include <vector>

namespace eng {

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
};

// The font pixel size labels are rasterised at before scaling into the world.
inline constexpr float kLabelPixelSize = 48.0f;

void AppendLine(std::vector<SpriteVertex>& out, const LineDraw& line, const Camera& camera);
void AppendParticles(std::vector<SpriteVertex>& out, const ParticleDraw& particles, const Camera& camera);
// `layout` is the label's text laid out at kLabelPixelSize around a zero box.
void AppendLabel(std::vector<SpriteVertex>& out, const TextLayout& layout, const LabelDraw& label,
                 const Camera& camera);

}  // namespace eng
