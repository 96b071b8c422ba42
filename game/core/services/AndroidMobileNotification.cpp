/*
 * Puts reminders on one channel of the platform's local notifications. RegisterNotification comes
 * first: it creates the channel that SetNotification sends on and raises the flags
 * MobileNotificationManager waits for. A reminder's text payload travels as intent data and comes
 * back through CheckThatAppOpenByNotification, which hands it to the manager's subscribers.
 */
#include "game/core/services/AndroidMobileNotification.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/services/MobileNotificationManager.h"

void AndroidMobileNotification::RegisterNotification() {
    eng::ILocalNotifications& service = eng::Platform::Notifications();
    service.RegisterChannel({ChannelID, "Default Channel", "Generic notifications", 3});
    // Subscribed once, however often this runs.
    if (receivedToken_) service.UnsubscribeReceived(receivedToken_);
    receivedToken_ = service.SubscribeReceived([](const eng::ReceivedNotification& n) {
        eng::Log::Info(eng::Str("Notification received : ", n.id, "\n", "\n Notification received: ", "\n .Title: ",
                                n.title, "\n .Body: ", n.text, "\n .Channel: ", n.channel));
    });
    // Raised last, once the channel and the listener exist: the manager's start-up sequence waits
    // for the first flag, and its pause handling needs both.
    isInitialized = true;
    isPermissionGranted = true;
}

void AndroidMobileNotification::OnDestroy() {
    if (receivedToken_) eng::Platform::Notifications().UnsubscribeReceived(receivedToken_);
    // Zero means not subscribed, so a repeated call does nothing.
    receivedToken_ = 0;
}

void AndroidMobileNotification::CancelNotification(int id) {
    try {
        eng::Platform::Notifications().Cancel(id);
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str("CancelNotification ", id, ": ", e.what()));
    }
    // Runs even when the platform call threw, so the id leaves the list either way; every copy of
    // it goes, and an unknown id changes nothing.
    notificationsIds.erase(std::remove(notificationsIds.begin(), notificationsIds.end(), id), notificationsIds.end());
}

void AndroidMobileNotification::CancelNotificationAll() {
    eng::Platform::Notifications().CancelAll();
    notificationsIds.clear();
}

void AndroidMobileNotification::SetNotification(const NotificationData& data) {
    eng::Notification notification;
    notification.title = data.title;
    notification.text = data.text;
    notification.smallIcon = data.smallIcon;
    notification.largeIcon = data.largeIcon;
    // The engine's wall clock, which tests can set, not the system's.
    const auto now =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(eng::Time::UtcNowSeconds())));
    // The platform gets a point in time, not a delay: a `timeSpan` of 3600 s set at 12:00 fires at
    // 13:00.
    notification.fireTime = now + data.timeSpan;
    notification.style = eng::NotificationStyle::BigText;
    // The prefix keeps the intent data from being empty even without a payload, so the check for
    // an empty string in CheckThatAppOpenByNotification lets it through. Nothing here strips it
    // again before the handlers see it.
    notification.intentData = "data:" + data.data;
    eng::ILocalNotifications& service = eng::Platform::Notifications();
    const int id = service.Send(notification, ChannelID);
    eng::Log::Info(eng::Str("notification status ", id, " => ", eng::NotificationStatusName(service.Status(id))));
}

void AndroidMobileNotification::CheckThatAppOpenByNotification() {
    const auto intent = eng::Platform::Notifications().OpeningIntent();
    // The intent data is only passed on to the handlers, never acted on.
    if (intent && !intent->intentData.empty()) MobileNotificationManager::OnAppFromByNotification(intent->intentData);
}

ENG_REFLECT_IMPL(AndroidMobileNotification, AbstractMobileNotification, ENG_FIELDS(), ENG_METHODS())
