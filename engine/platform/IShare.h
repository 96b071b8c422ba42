// Screenshot capture and sharing. Capture is asynchronous: a later callback, on the main thread,
// receives the image or nothing. Sharing hands an image to the system; its result is not reported.
// Limits: RGBA8 images only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

using CaptureCallback = std::function<void(std::optional<Image>)>;

class IShare {
public:
    virtual ~IShare() = default;
    virtual void CaptureScreenshot(CaptureCallback done) = 0;
    virtual void ShareImage(const Image& image, const std::string& text) = 0;
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
