/*
 * Flashes an image white in two chained tweens: Click fades it to opaque in 0.1 s, and its
 * completion calls click2, which clears it almost at once.
 */
#include "game/boxtide/CameraClickEffect.h"

#include "engine/core/GameObject.h"

#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/boxtide/AudioManager.h"

eng::Ref<CameraClickEffect> CameraClickEffect::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CameraClickEffect::instance = nullptr; });
}  // namespace

void CameraClickEffect::Awake() { instance = this; }

void CameraClickEffect::Click() {
    // click2 leaves the alpha at 0, so without this reset a second flash would stay invisible.
    color = eng::Color{1, 1, 1, 1};
    AudioManager::Play(&AudioManager::cameraClickSound);
    // The completion handler is named by a string, which must stay equal to the method's name.
    if (whiteimage)
        eng::Tween::ColourTo(whiteimage, color, 0.1f).SetEase(eng::Ease::Linear).OnComplete(*this, "click2");
}

void CameraClickEffect::click2() {
    color.a = 0.0f;
    if (whiteimage) eng::Tween::ColourTo(whiteimage, color, 0.001f).SetEase(eng::Ease::Linear);
}

ENG_REFLECT_IMPL(CameraClickEffect, eng::Behaviour, ENG_FIELDS(whiteimage, color), ENG_METHODS(Click, click2))
