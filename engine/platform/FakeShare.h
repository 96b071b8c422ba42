// Scripted capture and share for tests: captures wait until the test answers them (with an image
// or nothing); shares are recorded. Limits: answers go to the oldest waiting capture first.
#pragma once

#include <deque>

#include "engine/platform/IShare.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

class FakeShare : public IShare {
public:
    // False when no capture is waiting.
    bool AnswerCapture(std::optional<Image> image);
    size_t WaitingCaptures() const { return pending_.size(); }
    const std::vector<Image>& Shared() const { return shared_; }
    const std::vector<std::string>& Calls() const { return calls_.Calls(); }

    void CaptureScreenshot(CaptureCallback done) override;
    void ShareImage(const Image& image, const std::string& text) override;

private:
    CallRecorder calls_{"share"};
    std::deque<CaptureCallback> pending_;
    std::vector<Image> shared_;
};

}  // namespace eng
