/*
 * Fades a black image in or out over 0.3 seconds and then calls the matching callback. Callbacks
 * that are not set are skipped.
 */
#include "game/boxtide/SceneTransitionCanvas.h"

#include "engine/core/GameObject.h"

#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

eng::Ref<SceneTransitionCanvas> SceneTransitionCanvas::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SceneTransitionCanvas::instance = nullptr; });
}  // namespace

void SceneTransitionCanvas::Awake() { instance = this; }

// The first child, if there is one, supplies the image and replaces any assigned one. The overlay
// then fades out at once, so `onDeactivated` can fire without anyone calling `DeActive`.
void SceneTransitionCanvas::Start() {
    if (Owner().ChildCount() > 0) blackImage = Owner().Child(0)->GetComponent<eng::UiImage>();
    DeActive();
}

void SceneTransitionCanvas::Active() {
    // Without an image the callback runs immediately, so a caller waiting on it still goes on.
    if (blackImage)
        eng::Tween::Fade(blackImage, 1.0f, 0.3f).OnComplete(*this, "OnActivated");
    else
        OnActivated();
}

void SceneTransitionCanvas::DeActive() {
    if (blackImage)
        eng::Tween::Fade(blackImage, 0.0f, 0.3f).OnComplete(*this, "OnDeactivated");
    else
        OnDeactivated();
}

void SceneTransitionCanvas::OnActivated() {
    if (onActivated) onActivated();
}

void SceneTransitionCanvas::OnDeactivated() {
    if (onDeactivated) onDeactivated();
}

ENG_REFLECT_IMPL(SceneTransitionCanvas, eng::Behaviour, ENG_FIELDS(blackImage),
                 ENG_METHODS(Active, DeActive, OnActivated, OnDeactivated))
