// Screenshot capture and sharing. Capture is asynchronous: a later callback, on the main thread,
// receives the image or nothing. Sharing hands an image to the system; its result is not reported.
// Limits: RGBA8 images only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

using CaptureCallback = std::function<void(std::optional<Image>)>;

class IShare {
public:
    virtual ~IShare() = default;
    virtual void CaptureScreenshot(CaptureCallback done) = 0;
    virtual void ShareImage(const Image& image, const std::string& text) = 0;
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
