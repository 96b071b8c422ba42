/*
 * Awake sets up the services before Start launches the loading coroutine, so the banner and boot
 * event at its end come after set-up. The flags that limit these steps to once are process-wide
 * rather than members, because a later loader is a new object.
 */
#include "game/core/services/RemoteConfigManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "game/core/services/GameAnalyticsController.h"
#include "game/core/services/MyAdsManager.h"

eng::Ref<RemoteConfigManager> RemoteConfigManager::Instance;

namespace {
// Once per process: the services' set-up, and the banner with the boot event.
bool servicesSetUp = false;
bool bootReported = false;
const bool kReset = eng::Statics::OnReset([] {
    RemoteConfigManager::Instance = nullptr;
    servicesSetUp = false;
    bootReported = false;
});

constexpr int kGameScene = 1;
constexpr float kReadyProgress = 0.9f;
}  // namespace

void RemoteConfigManager::Awake() {
    Instance = this;
    eng::DontDestroyOnLoad(Owner());
    // A later loader still becomes Instance and survives the scene change; it skips just the
    // set-up.
    if (servicesSetUp) return;
    // Raised before the calls, so a set-up that throws is not tried again by a later loader.
    servicesSetUp = true;
    eng::Platform::Adverts().Setup();
    eng::Platform::Publisher().Setup();
    eng::ServiceCalls::Record("RemoteConfigManager", "PublisherSetup()");
    try {
        GameAnalyticsController::Setup();
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str("RemoteConfigManager: analytics set-up failed: ", e.what()));
    }
}

void RemoteConfigManager::Start() { StartSequence(LoadScene()); }

std::string RemoteConfigManager::ProgressMessage(float progress) {
    const float percent = progress * 100.0f;
    // Under the default rounding mode, 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and
    // shows 38.
    const long rounded = std::lrint(static_cast<double>(percent));
    return "Loading " + std::to_string(rounded) + "%";
}

void RemoteConfigManager::Show(const std::string& text, float fill) {
    if (progressText) progressText->SetText(text);
    if (progressImage) progressImage->SetFillAmount(fill);
}

eng::Task RemoteConfigManager::LoadScene() {
    Show("Loading", 0.0f);
    co_await eng::NextFrame();
    // The first text stays for four frames.
    for (int i = 0; i < 3; ++i) co_await eng::NextFrame();
    load_ = eng::Engine::Current().Scenes().LoadAsync(kGameScene);
    if (!load_) {
        eng::Log::Error("RemoteConfigManager: the game scene (1) could not be loaded");
        co_return;
    }
    // Activation is held back so the full bar can be set before the scene switches.
    load_->SetAllowActivation(false);
    eng::Log::Info(eng::Str("Pro :", load_->Progress()));
    while (!load_->IsDone()) {
        const float p = load_->Progress();
        Show(ProgressMessage(p), p);
        // At 0.9 the "Loading 90%" just set is replaced in the same pass by 100% and a full bar.
        if (p >= kReadyProgress) {
            Show("Loading 100%", 1.0f);
            load_->SetAllowActivation(true);
        }
        // Gives the frame back on each pass; without it the loop would block the thread.
        co_await eng::NextFrame();
    }
    // A later loader ends here, after its scene load is done.
    if (bootReported) co_return;
    bootReported = true;
    MyAdsManager::DisplayBanner();
    try {
        GameAnalyticsController::Miscellaneous::LogAppBootEvent(GameAnalyticsController::AppState);
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str("RemoteConfigManager: boot event failed: ", e.what()));
    }
}

ENG_REFLECT_IMPL(RemoteConfigManager, eng::Behaviour, ENG_FIELDS(progressImage, progressText), ENG_METHODS())
