// The interface's share of a frame's draw list: every active root canvas, walked in drawing order,
// appended to RenderFrame::overlay as rectangles (images) and text boxes (texts) in window pixels.
// Texts are laid out at their on-screen pixel size, so they stay sharp at any canvas scale.
// A sprite's texture path is turned into a renderer handle by the caller's lookup; with no lookup,
// or when it gives no handle, the image draws in its plain colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace eng {

using TextureLookup = std::function<TextureHandle(const std::string& path)>;

class UiOverlay {
public:
    static void Collect(std::vector<UiItem>& overlay, const TextureLookup& textures = {});
};

}  // namespace eng
