// Local notifications: channels, scheduling at a local fire time, status, cancelling, the
// received event while the game runs, and the notification that opened the game.
// Limits: no repeats, groups or badges (the game uses none).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace eng {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // none 0, low 2, default 3, high 4
};

enum class NotificationStyle { None = 0, BigText = 2 };

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    NotificationStyle style = NotificationStyle::BigText;
    std::string intentData;  // handed back when the player opens the game from it
};

enum class NotificationStatus { Unavailable = -1, Undetermined = 0, Scheduled = 1, Delivered = 2 };

const char* NotificationStatusName(NotificationStatus status);

struct ReceivedNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
};

struct NotificationIntent {
    int id = 0;
    std::string channel;
    std::string intentData;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // True once a channel is registered: from then on the service can send.
    virtual bool IsInitialized() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual int SubscribeReceived(std::function<void(const ReceivedNotification&)> handler) = 0;
    virtual void UnsubscribeReceived(int token) = 0;
    // The new notification's id (from 1), or -1 when refused (unknown channel).
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    // Scheduled and shown alike.
    virtual void CancelAll() = 0;
    virtual void Cancel(int id) = 0;
    virtual std::optional<NotificationIntent> OpeningIntent() const = 0;

    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
