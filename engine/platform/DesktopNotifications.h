// Desktop stand-in of local notifications. Channels and notifications are kept in
// "notifications.json" in the data directory (written with a safe write, so a crash leaves the old
// list or the new one) and can be listed. A notification falls due in Update, is marked delivered and
// raises the received event. An unreadable file is logged and set aside as "notifications.json.bad";
// a stored notification with a number out of its range (a fire time past what the clock holds) is
// left out with one line. Limits: nothing shows on the desktop; the opening intent is set by the
// caller (tests, a launch flag).
#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/ServiceEvent.h"

namespace eng {

struct StoredNotification {
    int id = 0;
    std::string channel;
    Notification notification;
    NotificationStatus status = NotificationStatus::Scheduled;
};

class DesktopNotifications : public ILocalNotifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit DesktopNotifications(const std::filesystem::path& dataDirectory = {});

    // Reads the list kept there, if any.
    void SetDataDirectory(const std::filesystem::path& directory);
    std::filesystem::path FilePath() const;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetOpeningIntent(std::optional<NotificationIntent> intent) { openingIntent_ = std::move(intent); }
    const std::vector<StoredNotification>& List() const { return notifications_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    bool IsInitialized() const override { return !channels_.empty(); }
    void RegisterChannel(const NotificationChannel& channel) override;
    int SubscribeReceived(std::function<void(const ReceivedNotification&)> handler) override;
    void UnsubscribeReceived(int token) override { received_.Unsubscribe(token); }
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void CancelAll() override;
    void Cancel(int id) override;
    std::optional<NotificationIntent> OpeningIntent() const override { return openingIntent_; }
    void Update(double realSeconds) override;

private:
    void Load();
    void Save() const;

    std::filesystem::path directory_;
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
    std::vector<NotificationChannel> channels_;
    std::vector<StoredNotification> notifications_;
    std::optional<NotificationIntent> openingIntent_;
    ServiceEvent<ReceivedNotification> received_;
    int lastId_ = 0;
};

}  // namespace eng
