#include "game/core/services/GameAnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"

void GameAnalyticsController::Miscellaneous::NewDesignEvent(const std::string& eventName) {
    eng::ServiceCalls::Record("GameAnalyticsController", eng::Str("NewDesignEvent(", eventName, ")"));
}
