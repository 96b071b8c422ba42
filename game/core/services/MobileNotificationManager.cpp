/*
 * Holds reminders in a list and turns them into platform notifications only while the game is in
 * the background. Awake claims the single instance and listens for pauses; Init adds the backend
 * and starts the sequence that registers it, clears old reminders and looks for an opening
 * reminder. From then on OnPause schedules the list when the game leaves and cancels everything
 * when it returns. Opening data comes back from the backend through the static
 * OnAppFromByNotification, which calls the subscribers in token order.
 */
#include "game/core/services/MobileNotificationManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/input/Application.h"
#include "game/core/services/AndroidMobileNotification.h"

eng::Ref<MobileNotificationManager> MobileNotificationManager::Instance;
bool MobileNotificationManager::IsNotifiationManagerAvailable = false;

namespace {
constexpr const char* kNotSupported = "MobileNotificationManager : not supported platform";

// A function-local static is built on first use, so subscribing works even during the start-up of
// other statics.
std::map<int, std::function<void(const std::string&)>>& Subscribers() {
    static std::map<int, std::function<void(const std::string&)>> subscribers;
    return subscribers;
}
// Not put back by the reset, so a token kept from before it cannot remove a newer subscriber.
int nextToken = 1;

const bool kReset = eng::Statics::OnReset([] {
    MobileNotificationManager::Instance = nullptr;
    MobileNotificationManager::IsNotifiationManagerAvailable = false;
    Subscribers().clear();
});
}  // namespace

bool MobileNotificationManager::IsInitialized() const {
    return _abstractMobileNotification && _abstractMobileNotification->isInitialized;
}

void MobileNotificationManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // The duplicate leaves before adding a pause listener; otherwise each pause would be
        // handled twice.
        eng::Destroy(&Owner());
        return;
    }
    Instance = this;
    // The listener captures `this`, so OnDestroy has to remove it.
    pauseListener_ = eng::Application::AddPauseListener([this](bool paused) { OnPause(paused); });
}

void MobileNotificationManager::OnDestroy() {
    if (pauseListener_) eng::Application::RemovePauseListener(pauseListener_);
    pauseListener_ = 0;
    if (Instance.Get() == this) Instance = nullptr;
}

void MobileNotificationManager::Init() {
    // A repeated Init stops here, which keeps a second backend from being added to the owner.
    if (IsNotifiationManagerAvailable) return;
    _abstractMobileNotification = Owner().AddComponent<AndroidMobileNotification>();
    eng::DontDestroyOnLoad(Owner());
    _notificationDataList.clear();
    if (_abstractMobileNotification) {
        StartSequence(CancelNotificationAllAndCheckThatAppOpenByNotification());
        IsNotifiationManagerAvailable = true;
    }
}

eng::Task MobileNotificationManager::CancelNotificationAllAndCheckThatAppOpenByNotification() {
    if (!_abstractMobileNotification) {
        eng::Log::Info(kNotSupported);
        co_return;
    }
    eng::Log::Info("RegisterNotification");
    _abstractMobileNotification->RegisterNotification();
    while (_abstractMobileNotification && !_abstractMobileNotification->isInitialized) co_await eng::NextFrame();
    // The backend may have been destroyed while the loop waited across frames, so it is checked
    // again before use.
    if (!_abstractMobileNotification) co_return;
    // Reminders left from the last run are dropped now that the player is back; the list in memory
    // is untouched and is scheduled at the next pause.
    _abstractMobileNotification->CancelNotificationAll();
    eng::Log::Info("RegisterNotification done");
    _abstractMobileNotification->CheckThatAppOpenByNotification();
}

void MobileNotificationManager::AddToNotificationList(const NotificationData& data) {
    // Before Init there is no backend, so the reminder is logged and dropped, not kept for later.
    if (!_abstractMobileNotification) {
        eng::Log::Info(kNotSupported);
        return;
    }
    eng::Log::Info("AddToNotificationList");
    _notificationDataList.push_back(data);
}

// Affects later pauses only; reminders already handed to the platform stay until they are
// cancelled.
void MobileNotificationManager::ClearList() { _notificationDataList.clear(); }

void MobileNotificationManager::SetNotification(const NotificationData& data) {
    if (!_abstractMobileNotification) {
        eng::Log::Info(kNotSupported);
        return;
    }
    eng::Log::Info("SetNotification");
    _abstractMobileNotification->SetNotification(data);
}

void MobileNotificationManager::OnPause(bool paused) {
    AbstractMobileNotification* backend = _abstractMobileNotification.Get();
    // Pauses that come before registration has finished are ignored, in both directions.
    if (!backend || !backend->isInitialized || !backend->isPermissionGranted || !IsNotifiationManagerAvailable) return;
    if (paused) {
        eng::Log::Info(eng::Str("SetNotification : ", _notificationDataList.size()));
        // Kept after scheduling: every later pause schedules the whole list again.
        for (const NotificationData& data : _notificationDataList) SetNotification(data);
    } else {
        eng::Log::Info("CancelNotificationAll");
        // Also what stops the list from piling up: each return clears what the last pause
        // scheduled, before the next pause schedules it again.
        backend->CancelNotificationAll();
        backend->CheckThatAppOpenByNotification();
    }
}

void MobileNotificationManager::OnAppFromByNotification(const std::string& data) {
    eng::Log::Info("OnAppFromByNotification : " + data);
    // A copy, so a handler may subscribe or unsubscribe while the loop runs; such changes count
    // from the next event.
    const auto subscribers = Subscribers();
    for (const auto& [token, handler] : subscribers) {
        try {
            handler(data);
        } catch (const std::exception& e) {
            eng::Log::Error(eng::Str("OnAppFromByNotification handler failed: ", e.what()));
            // Passed on after logging, so handlers with higher tokens are not called for this
            // event.
            throw;
        }
    }
}

int MobileNotificationManager::SubscribeAppFromByNotification(std::function<void(const std::string&)> handler) {
    // Tokens start at 1, which leaves 0 free to mean no subscription.
    const int token = nextToken++;
    Subscribers()[token] = std::move(handler);
    return token;
}

// An unknown or already removed token is harmless: erasing a missing key does nothing.
void MobileNotificationManager::UnsubscribeAppFromByNotification(int token) { Subscribers().erase(token); }

ENG_REFLECT_IMPL(MobileNotificationManager, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Init, ClearList))
