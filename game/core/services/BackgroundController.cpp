/*
 * Keeps a single instance alive across scenes and subscribes it to banner height changes, which it
 * receives without acting on them.
 */
#include "game/core/services/BackgroundController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"

eng::Ref<BackgroundController> BackgroundController::Instance;
int BackgroundController::backgroundLastHeight = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    BackgroundController::Instance = nullptr;
    BackgroundController::backgroundLastHeight = 0;
});
}  // namespace

void BackgroundController::Awake() {
    if (Instance && Instance.Get() != this) {
        // A duplicate leaves before subscribing, so its token stays 0 and its OnDestroy touches
        // neither the subscription nor `Instance`.
        eng::Destroy(&Owner());
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(Owner());
    if (backgroundImage) rect_ = backgroundImage->GetComponent<eng::RectTransform>();
    // The callback holds a raw `this`, so OnDestroy must unsubscribe before the object goes.
    bannerToken_ =
        eng::Platform::Adverts().SubscribeBannerStatus([this](int height) { ShowBannersBackground(height); });
}

void BackgroundController::OnDestroy() {
    if (bannerToken_) eng::Platform::Adverts().UnsubscribeBannerStatus(bannerToken_);
    bannerToken_ = 0;
    if (Instance.Get() == this) Instance = nullptr;
}

void BackgroundController::ShowBannersBackground(int adHeight) { (void)adHeight; }

void BackgroundController::DebugLog(const std::string& text) { (void)text; }

ENG_REFLECT_IMPL(BackgroundController, eng::Behaviour, ENG_FIELDS(backgroundImage), ENG_METHODS())
