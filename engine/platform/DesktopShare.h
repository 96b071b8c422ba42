// Desktop stand-in of capture and share. A capture is answered at the next Update (one frame
// later) with the image of the capture source (the renderer may set one), a generated test image
// when there is none, or nothing when captures are set to fail. Shares are recorded, not sent.
// Limits: every capture pending at an Update is answered in that Update.
#pragma once

#include <vector>

#include "engine/platform/IShare.h"

namespace eng {

class DesktopShare : public IShare {
public:
    using CaptureSource = std::function<std::optional<Image>()>;

    void SetCaptureSource(CaptureSource source) { source_ = std::move(source); }
    void SetCaptureFails(bool fails) { fails_ = fails; }
    const std::vector<Image>& Shared() const { return shared_; }
    // A small gradient, so a test can tell it from an empty image.
    static Image GeneratedImage(int width = 64, int height = 64);

    void CaptureScreenshot(CaptureCallback done) override;
    void ShareImage(const Image& image, const std::string& text) override;
    void Update(double realSeconds) override;

private:
    CaptureSource source_;
    bool fails_ = false;
    std::vector<CaptureCallback> pending_;
    std::vector<Image> shared_;
};

}  // namespace eng
