// Pictures made while the game runs (a captured screenshot), shown by any sprite through a path of
// their own: Add gives "runtime/<n>", a path no content file has, and the renderers draw the picture
// there as long as it is listed. Remove drops it; the renderers let its texture go at their next
// frame. Limits: main thread only; a path is never reused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace eng {

class RuntimeImages {
public:
    static std::string Add(std::shared_ptr<const Image> image);
    static void Remove(const std::string& path);
    // The picture at `path`, or null when it was never added or is gone.
    static std::shared_ptr<const Image> Find(const std::string& path);
    static bool IsRuntimePath(std::string_view path);
    // Changes whenever a picture is removed, so a renderer knows when to look for stale textures.
    static uint64_t RemovedCount();
};

}  // namespace eng
