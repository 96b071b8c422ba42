// One photo of the photo-evidence level: it captures the screen into its own picture frame, which
// shows once the picture arrives; the frame's buttons hide it again or share the picture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/ui/UiImage.h"

class TestScript : public eng::Behaviour {
public:
    eng::Ref<eng::UiImage> pictureHolder;

    void Start() override;
    void OnDestroy() override;
    void TakeScreenshot();
    void ScreenshotCaptured(std::shared_ptr<const eng::Image> picture);
    void Cancel();
    void Share();

    // The picture captured last, or null.
    const std::shared_ptr<const eng::Image>& Picture() const { return picture_; }

    ENG_REFLECT(TestScript)

private:
    std::shared_ptr<const eng::Image> picture_;
    std::string picturePath_;
};
