// The reminder backend over the platform's local notifications, on one channel.
#pragma once

#include "game/core/services/AbstractMobileNotification.h"

// Overrides each of the base's empty backend calls with one that reaches the platform, and adds
// OnDestroy to end the listener.
class AndroidMobileNotification : public AbstractMobileNotification {
public:
    static constexpr const char* ChannelID = "channel_id_001";

    void RegisterNotification() override;
    void CancelNotification(int id) override;
    void CancelNotificationAll() override;
    void SetNotification(const NotificationData& notificationData) override;
    void CheckThatAppOpenByNotification() override;
    void OnDestroy() override;

    ENG_REFLECT(AndroidMobileNotification)

private:
    // Token of the received-notification listener; 0 while there is none.
    int receivedToken_ = 0;
};
