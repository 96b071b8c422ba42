// The one reminder manager of the process: sets up the backend, keeps the list of reminders to
// schedule, schedules all of them each time the game goes to the background and cancels every
// reminder, pending or shown, when it starts and each time it comes back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/services/AbstractMobileNotification.h"

class MobileNotificationManager : public eng::Behaviour {
public:
    using NotificationData = AbstractMobileNotification::NotificationData;

    static eng::Ref<MobileNotificationManager> Instance;
    static bool IsNotifiationManagerAvailable;

    bool IsInitialized() const;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void AddToNotificationList(const NotificationData& data);
    void ClearList();
    void SetNotification(const NotificationData& data);
    const std::vector<NotificationData>& NotificationList() const { return _notificationDataList; }

    // Logs and tells the subscribers that the game was opened from a reminder.
    static void OnAppFromByNotification(const std::string& data);
    static int SubscribeAppFromByNotification(std::function<void(const std::string&)> handler);
    static void UnsubscribeAppFromByNotification(int token);

    ENG_REFLECT(MobileNotificationManager)

private:
    eng::Task CancelNotificationAllAndCheckThatAppOpenByNotification();
    void OnPause(bool paused);

    eng::Ref<AbstractMobileNotification> _abstractMobileNotification;
    std::vector<NotificationData> _notificationDataList;
    int pauseListener_ = 0;
};
