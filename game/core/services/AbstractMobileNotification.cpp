/*
 * Passes the event name it is given straight on to MobileNotificationManager, and registers the
 * notification record's fields and the behaviour itself for reflection.
 */
#include "game/core/services/AbstractMobileNotification.h"

#include "engine/core/Reflect.h"
#include "game/core/services/MobileNotificationManager.h"

void AbstractMobileNotification::OnAppFromByNotification(const std::string& eventName) {
    MobileNotificationManager::OnAppFromByNotification(eventName);
}

ENG_RECORD_IMPL(AbstractMobileNotification::NotificationDataJson,
                ENG_FIELDS(title, text, smallIcon, largeIcon, data, timeInSec))

ENG_REFLECT_IMPL(AbstractMobileNotification, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
