/*
 * Takes a screenshot, shows it in a frame and can share it. TakeScreenshot requests the capture,
 * and its callback passes the image to ScreenshotCaptured, which registers it under a path that
 * the frame uses as its texture. The image itself is also kept, for Share.
 */
#include "game/levels/bosslife/TestScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "engine/render/RuntimeImages.h"
#include "game/levels/bosslife/PictureShotsHandler.h"

namespace {
void ShowFrame(const eng::Ref<eng::UiImage>& frame, bool shown) {
    if (frame) frame->Owner().SetActive(shown);
}
}  // namespace

void TestScript::Start() { ShowFrame(pictureHolder, false); }

void TestScript::OnDestroy() {
    if (!picturePath_.empty()) eng::RuntimeImages::Remove(picturePath_);
}

void TestScript::TakeScreenshot() {
    const eng::Ref<TestScript> self = this;
    eng::Platform::Share().CaptureScreenshot([self](std::optional<eng::Image> image) {
        // The level may be gone by the time the picture arrives.
        if (!self || !image || !image->Valid()) return;
        self->ScreenshotCaptured(std::make_shared<const eng::Image>(std::move(*image)));
    });
    // The count and layout advance at once, without waiting for the capture, so a shot that yields
    // no valid image still counts.
    if (PictureShotsHandler::Instance) {
        ++PictureShotsHandler::PicsIndex;
        PictureShotsHandler::Instance->ShowLayout();
    }
}

void TestScript::ScreenshotCaptured(std::shared_ptr<const eng::Image> picture) {
    if (!picture) return;
    // The previous picture is removed before the new one is added, so this object has at most one
    // registered at a time.
    if (!picturePath_.empty()) eng::RuntimeImages::Remove(picturePath_);
    picture_ = std::move(picture);
    picturePath_ = eng::RuntimeImages::Add(picture_);
    if (pictureHolder) pictureHolder->Sprite.Texture = picturePath_;
    ShowFrame(pictureHolder, true);
}

// Hides the frame but keeps the picture, so Share still has it.
void TestScript::Cancel() { ShowFrame(pictureHolder, false); }

// The share sheet's answer is not ours to act on.
void TestScript::Share() {
    if (picture_) eng::Platform::Share().ShareImage(*picture_, "");
}

ENG_REFLECT_IMPL(TestScript, eng::Behaviour, ENG_FIELDS(pictureHolder), ENG_METHODS(TakeScreenshot, Cancel, Share))
