/*
 * Captures are answered in two hops: CaptureScreenshot queues the callback, then Update picks an
 * image for it and posts it to MainThreadQueue instead of calling it directly.
 */
#include "engine/platform/DesktopShare.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

Image DesktopShare::GeneratedImage(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Widening y first keeps the offset from being computed in int.
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Red runs from 0 at the left edge to 255 at the right; at width 64, x = 32 gives 8160
            // / 63 = 129. The max avoids dividing by zero in a one-pixel image.
            p[0] = static_cast<uint8_t>(255 * x / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(255 * y / std::max(1, height - 1));
            p[2] = 128;
            p[3] = 255;
        }
    }
    return image;
}

void DesktopShare::CaptureScreenshot(CaptureCallback done) {
    ServiceCalls::Record("share", "CaptureScreenshot()");
    pending_.push_back(std::move(done));
}

void DesktopShare::ShareImage(const Image& image, const std::string& text) {
    ServiceCalls::Record("share", Str("ShareImage(", image.width, "x", image.height, ", ", text, ")"));
    if (image.rgba.empty()) Log::Warning("share: sharing an empty image");
    shared_.push_back(image);
}

void DesktopShare::Update(double /*realSeconds*/) {
    std::vector<CaptureCallback> answering;
    // Emptying the queue first means a capture requested by the source during the loop waits for
    // the next Update and cannot invalidate the iteration.
    answering.swap(pending_);
    for (CaptureCallback& done : answering) {
        std::optional<Image> image;
        // A source that returns nothing is answered with nothing; the gradient is used only when
        // no source is set.
        if (!fails_) image = source_ ? source_() : GeneratedImage();
        ServiceCalls::Record("share",
                             image ? Str("Captured(", image->width, "x", image->height, ")") : "Captured(none)");
        if (done) MainThreadQueue::Post([done = std::move(done), image = std::move(image)]() { done(image); });
    }
}

}  // namespace eng
