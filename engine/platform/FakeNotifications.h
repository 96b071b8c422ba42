// Scripted local notifications for tests: records every call, hands out ids from 1, answers
// Status as the test sets it (scheduled after Send, unavailable once cancelled), and raises the
// received event when the test delivers one. Limits: in memory only.
#pragma once

#include <map>

#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/ServiceEvent.h"

namespace eng {

class FakeNotifications : public ILocalNotifications {
public:
    void SetStatus(int id, NotificationStatus status) { status_[id] = status; }
    void SetOpeningIntent(std::optional<NotificationIntent> intent) { openingIntent_ = std::move(intent); }
    // Marks it delivered and raises the received event; false for an unknown id.
    bool Deliver(int id);
    const std::map<int, Notification>& Sent() const { return sent_; }
    const std::vector<std::string>& Calls() const { return calls_.Calls(); }

    bool IsInitialized() const override { return initialized_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int SubscribeReceived(std::function<void(const ReceivedNotification&)> handler) override;
    void UnsubscribeReceived(int token) override { received_.Unsubscribe(token); }
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void CancelAll() override;
    void Cancel(int id) override;
    std::optional<NotificationIntent> OpeningIntent() const override;

private:
    CallRecorder calls_{"notifications"};
    ServiceEvent<ReceivedNotification> received_;
    std::map<int, Notification> sent_;
    std::map<int, std::string> channelOf_;
    std::map<int, NotificationStatus> status_;
    std::optional<NotificationIntent> openingIntent_;
    bool initialized_ = false;
    int lastId_ = 0;
};

}  // namespace eng
