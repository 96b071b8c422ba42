// The analytics facade: level progress, phone outcomes and rewarded-video clicks, sent to the
// publisher's analytics service and to the analytics SDK, with the record of how the current level
// was started, which outlives scene reloads. A failing report is logged and never stops the
// caller's flow. Every report is also recorded with the outside-service calls.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/ServiceParams.h"
#include "game/core/services/MyAdsManager.h"

class MyAnalyticsManager {
public:
    enum class EventMissionType { Levels = 0, Bonus = 1 };
    enum class EventMissionStartedType { New = 0, Retry = 1, Replay = 2 };
    enum class PhoneLevelFeature { Chatting = 0, Dating = 1, VideoCalls = 2, Emails = 3 };

    struct LevelEventData {
        int levelNum = 0;
        EventMissionStartedType startedType = EventMissionStartedType::New;
    };
    static LevelEventData levelEventData;

    static void AnalyticsForLevelStarted(int CurrentLevel, EventMissionType eventMissionType,
                                         EventMissionStartedType eventMissionStartedType);
    static void Analytics_LevelComplete(int CurrentLevel, EventMissionType eventMissionType,
                                        EventMissionStartedType eventMissionStartedType);
    static void Analytics_LevelFail(int CurrentLevel, EventMissionType eventMissionType,
                                    EventMissionStartedType eventMissionStartedType);

    static void Analytics_OpenPhone(std::optional<int> lastMissionID);
    static void Analytics_PhoneAction(std::optional<int> lastMissionID, PhoneLevelFeature feature);
    static void Analytics_RvClicked(MyAdsManager::RVLocations placement);
    static void Analytics_RvWatched(MyAdsManager::RVLocations placement);

    static void LogEvent(const std::string& log, const eng::ServiceParams& parameters);

    static const char* NameOf(EventMissionType type);
    static const char* NameOf(EventMissionStartedType type);
    // The texts the services receive: "levels", "bonus"; "new", "retry", "replay"; "chating", ...
    static const char* TextOf(EventMissionType type);
    static const char* TextOf(EventMissionStartedType type);
    // Null for a feature outside the four.
    static const char* TextOf(PhoneLevelFeature feature);
};
