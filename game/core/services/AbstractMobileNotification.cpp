#include "game/core/services/AbstractMobileNotification.h"

#include "game/core/services/MobileNotificationManager.h"

void AbstractMobileNotification::OnAppFromByNotification(const std::string& eventName) {
    MobileNotificationManager::OnAppFromByNotification(eventName);
}
