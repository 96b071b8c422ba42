// The reminder backend's shape, and the two records of one reminder: as set in the scene (delay in
// whole seconds) and as scheduled (delay as a duration). The base answers as a platform without
// local notifications; `AndroidMobileNotification` is the one real backend.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class AbstractMobileNotification : public eng::Behaviour {
public:
    struct NotificationData {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        std::string data;
        std::chrono::seconds timeSpan{0};
    };

    struct NotificationDataJson {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        std::string data;
        int timeInSec = 0;

        NotificationData GetNotificationData() const {
            return {title, text, smallIcon, largeIcon, data, std::chrono::seconds(timeInSec)};
        }

        ENG_RECORD(NotificationDataJson)
    };

    bool isInitialized = false;
    bool isPermissionGranted = false;
    std::vector<int> notificationsIds;
    std::function<void()> onInitialized;

    virtual void RegisterNotification() {}
    virtual void CancelNotification(int id) { (void)id; }
    virtual void CancelNotificationAll() {}
    virtual void SetNotification(const NotificationData& notificationData) { (void)notificationData; }
    virtual void CheckThatAppOpenByNotification() {}

    void OnNotificationReceived() {}
    void OnAppFromByNotification(const std::string& eventName);

    ENG_REFLECT(AbstractMobileNotification)
};
