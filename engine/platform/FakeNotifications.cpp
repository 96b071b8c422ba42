/*
 * Maps keyed by id hold what was sent and its status. Send fills them, cancelling drops the
 * content and status, and Deliver works only while the content is still there.
 */
#include "engine/platform/FakeNotifications.h"

#include "engine/core/Log.h"

namespace eng {

void FakeNotifications::RegisterChannel(const NotificationChannel& c) {
    calls_.Add(Str("RegisterChannel(", c.id, ", ", c.name, ", ", c.description, ", ", c.importance, ")"));
    initialized_ = true;
}

int FakeNotifications::SubscribeReceived(std::function<void(const ReceivedNotification&)> handler) {
    return received_.Subscribe(std::move(handler));
}

int FakeNotifications::Send(const Notification& n, const std::string& channelId) {
    // Cancelling does not reset the counter, so ids are not reused: send, cancel all, send gives
    // 1, then 2.
    int id = ++lastId_;
    // The record shows whole seconds, so 1.9 s after the epoch reads 1, while the stored
    // notification keeps its full fire time.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch()).count();
    calls_.Add(Str("Send(", channelId, ", ", n.title, ", ", n.text, ", ", n.smallIcon, ", ", n.largeIcon, ", at ",
                   seconds, ", style ", static_cast<int>(n.style), ", ", n.intentData, ") -> ", id));
    sent_[id] = n;
    channelOf_[id] = channelId;
    status_[id] = NotificationStatus::Scheduled;
    return id;
}

NotificationStatus FakeNotifications::Status(int id) const {
    auto it = status_.find(id);
    return it == status_.end() ? NotificationStatus::Unavailable : it->second;
}

void FakeNotifications::CancelAll() {
    calls_.Add("CancelAll()");
    sent_.clear();
    status_.clear();
}

void FakeNotifications::Cancel(int id) {
    calls_.Add(Str("Cancel(", id, ")"));
    sent_.erase(id);
    status_.erase(id);
}

std::optional<NotificationIntent> FakeNotifications::OpeningIntent() const { return openingIntent_; }

bool FakeNotifications::Deliver(int id) {
    auto it = sent_.find(id);
    if (it == sent_.end()) return false;
    // Set before the event is raised, so a handler that asks for the status already sees
    // Delivered. The content stays stored, so a second delivery raises the event again.
    status_[id] = NotificationStatus::Delivered;
    received_.Raise({id, channelOf_[id], it->second.title, it->second.text});
    return true;
}

}  // namespace eng
