// The analytics SDK's wrapper, as the game calls it. For now each call is only recorded with the
// outside-service calls, so tests and the state dump see what the game asked for; the services
// work sends them to the SDK.
#pragma once

#include <string>

class GameAnalyticsController {
public:
    class Miscellaneous {
    public:
        static void NewDesignEvent(const std::string& eventName);
    };
};
