// The game scene's full-screen fade over a cut: `FadeInStart` ramps the image to opaque in 0.5 s,
// holds 0.25 s and ramps back. Game time throughout, so it stops at time scale 0 and runs faster
// at 1.5. Only the image's alpha is written; its colour and pointer catching are the scene's.
// Overlapping fades are independent and both write the alpha.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/UiImage.h"

class changeAlpha : public eng::Behaviour {
public:
    using Callback = std::function<void()>;
    static eng::Ref<changeAlpha> Instance;

    void Awake() override;
    void FadeInStart();
    void FadeOutStart();
    // Calls `start`, covers the screen, calls `action` while covered, clears, calls `end`; any may be empty.
    void FadeInOutSwitch(Callback action, Callback start = {}, Callback end = {});

    ENG_REFLECT(changeAlpha)

private:
    eng::Task FadeIn(eng::Ref<eng::UiImage> image);
    eng::Task FadeOut(eng::Ref<eng::UiImage> image);
    eng::Task Switch(Callback action, Callback start, Callback end);
    // Ramps the alpha from 0 (or from 1 when `down`) over `fadeTime`, one step a frame.
    eng::Task Ramp(eng::Ref<eng::UiImage> image, bool down);

    static constexpr float kHoldSeconds = 0.25f;
    eng::Ref<eng::UiImage> fadeImage;
    float fadeTime = 0.5f;
    eng::WaitAwaiter fadeInstruction = eng::NextFrame();
};
