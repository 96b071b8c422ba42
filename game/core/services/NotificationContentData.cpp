/*
 * Start subscribes to the notification callback and launches a coroutine, which initialises the
 * manager, waits until it is available, and fills its list with a freshly shuffled schedule.
 * OnDestroy drops the subscription.
 */
#include "game/core/services/NotificationContentData.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

void NotificationContentData::Start() {
    subscription_ = MobileNotificationManager::SubscribeAppFromByNotification(
        [this](const std::string& data) { MobileNotificationManager_onAppFromByNotification(data); });
    StartSequence(SetUpReminders());
}

void NotificationContentData::OnDestroy() {
    if (subscription_) MobileNotificationManager::UnsubscribeAppFromByNotification(subscription_);
    // Zero means not subscribed, so a second call does nothing.
    subscription_ = 0;
}

eng::Task NotificationContentData::SetUpReminders() {
    if (!mobileNotificationManager) {
        eng::Log::Error("NotificationContentData: no mobileNotificationManager; no reminders");
        co_return;
    }
    mobileNotificationManager->Init();
    co_await eng::Wait(1.0);
    while (!MobileNotificationManager::IsNotifiationManagerAvailable) co_await eng::Wait(1.0);
    // The manager may have been destroyed during the waits, so the reference is tested again.
    if (!mobileNotificationManager) co_return;
    mobileNotificationManager->ClearList();
    ScheduleNotification();
}

std::vector<NotificationContentData::NotificationDataJson> NotificationContentData::Setup() {
    std::vector<NotificationDataJson> shuffled = notificationDatas;
    // Works on a copy, leaving the scene's list in order. Shuffling happens once, so each round
    // repeats the same order.
    Shuffle(shuffled);
    std::vector<NotificationDataJson> schedule;
    schedule.reserve(shuffled.size() * kRepeats);
    for (int r = 0; r < kRepeats; ++r) schedule.insert(schedule.end(), shuffled.begin(), shuffled.end());
    // Times are set after repeating, so copies differ: four texts give 28 entries, from 21600 to
    // 604800 seconds.
    for (size_t i = 0; i < schedule.size(); ++i) schedule[i].timeInSec = static_cast<int>(i + 1) * kSpacingSeconds;
    return schedule;
}

void NotificationContentData::ScheduleNotification() {
    for (const NotificationDataJson& entry : Setup())
        mobileNotificationManager->AddToNotificationList(entry.GetNotificationData());
}

ENG_REFLECT_IMPL(NotificationContentData, eng::Behaviour, ENG_FIELDS(mobileNotificationManager, notificationDatas),
                 ENG_METHODS())
