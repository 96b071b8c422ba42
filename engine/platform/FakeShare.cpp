/*
 * Queues capture callbacks until AnswerCapture takes the oldest and posts it to the main thread
 * queue with its image or nothing.
 */
#include "engine/platform/FakeShare.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {

void FakeShare::CaptureScreenshot(CaptureCallback done) {
    calls_.Add("CaptureScreenshot()");
    pending_.push_back(std::move(done));
}

void FakeShare::ShareImage(const Image& image, const std::string& text) {
    calls_.Add(Str("ShareImage(", image.width, "x", image.height, ", ", text, ")"));
    shared_.push_back(image);
}

bool FakeShare::AnswerCapture(std::optional<Image> image) {
    if (pending_.empty()) return false;
    CaptureCallback done = std::move(pending_.front());
    pending_.pop_front();
    // Posted, not called, so the callback runs later; an empty callback still uses up its answer.
    if (done) MainThreadQueue::Post([done = std::move(done), image = std::move(image)]() { done(image); });
    return true;
}

}  // namespace eng
