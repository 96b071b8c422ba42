/*
 * Runs the screen fades as coroutines over one shared image: each public call starts a sequence,
 * and the sequences leave the alpha to `Ramp`. `Awake` has to come first, since it finds the image
 * and publishes `Instance`. Without an image `Ramp` returns at once, while the holds and callbacks
 * still run.
 */
#include "game/core/changeAlpha.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

eng::Ref<changeAlpha> changeAlpha::Instance;

void changeAlpha::Awake() {
    Instance = this;
    fadeImage = Owner().GetComponent<eng::UiImage>();
    if (!fadeImage) eng::Log::Error(eng::Str(Owner().Path(), ": changeAlpha needs a UiImage on its own object"));
}

void changeAlpha::FadeInStart() { StartSequence(FadeIn(fadeImage)); }

void changeAlpha::FadeOutStart() { StartSequence(FadeOut(fadeImage)); }

void changeAlpha::FadeInOutSwitch(Callback action, Callback start, Callback end) {
    StartSequence(Switch(std::move(action), std::move(start), std::move(end)));
}

eng::Task changeAlpha::Ramp(eng::Ref<eng::UiImage> image, bool down) {
    if (!image) co_return;
    eng::Color colour = image->Colour;
    float elapsed = 0.0f;
    while (elapsed < fadeTime) {
        co_await fadeInstruction;
        elapsed += eng::Time::DeltaTime();
        // The clamp makes the last step land exactly on the end value: 0.48 s plus a 0.04 s frame
        // gives 0.52 / 0.5, cut to 1.
        const float a = std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
        colour.a = down ? 1.0f - a : a;
        if (image) image->Colour = colour;
    }
}

eng::Task changeAlpha::FadeIn(eng::Ref<eng::UiImage> image) {
    co_await Ramp(image, false);
    co_await eng::Wait(kHoldSeconds);
    // The fade back is a sequence of its own, so this one ends here without waiting for it.
    StartSequence(FadeOut(image));
}

eng::Task changeAlpha::FadeOut(eng::Ref<eng::UiImage> image) { co_await Ramp(image, true); }

eng::Task changeAlpha::Switch(Callback action, Callback start, Callback end) {
    co_await fadeInstruction;
    if (start) start();
    co_await Ramp(fadeImage, false);
    co_await eng::Wait(kHoldSeconds);
    co_await fadeInstruction;
    if (action) action();
    // The clearing ramp waits a frame after `action`, while the alpha is still 1.
    co_await fadeInstruction;
    co_await Ramp(fadeImage, true);
    if (end) end();
    co_await fadeInstruction;
}

ENG_REFLECT_IMPL(changeAlpha, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(FadeInStart, FadeOutStart))
