// Offscreen pictures of the current scene for a person to look at: drawn on llvmpipe at a phone's
// portrait size and written as PNG to $DESKDAY_SCREENSHOT_DIR (default shots/ in the build folder).
// Limits: false when no offscreen GL context can be made; callers then skip.
#pragma once

#include <cstddef>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"

namespace screenshots {

std::string ShotPath(const char* name);
// Draws the current scene offscreen into `image` and writes it under `name`.
bool Shoot(const char* name, eng::Image& image, glm::ivec2 size = {540, 960});
// Distinct colours in a coarse sample: a blank or one-colour picture has very few.
size_t Colours(const eng::Image& image);

}  // namespace screenshots
