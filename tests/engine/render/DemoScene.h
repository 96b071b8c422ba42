// The demo frame the offscreen tests draw and compare with the golden image: primitives, a
// vertex-coloured mesh copy, a textured quad, a line, particles, a world label, a second camera
// in a corner, and a 2D panel with text and fill-amount images.
#pragma once

#include "engine/render/Renderer.h"

namespace demo {

inline constexpr glm::ivec2 kSize{270, 480};

struct Demo {
    eng::RenderFrame frame;
    glm::vec3 boxPosition, spherePosition, labelPosition;
    eng::ScreenRect radialRect, barRect;
};

// Creates the demo's mesh copy and texture in the renderer.
Demo Make(eng::Renderer& renderer);

}  // namespace demo
