// The analytics facade: level progress and phone outcomes, with the record of how the current level
// was started, which outlives scene reloads. For now each report is only recorded with the
// outside-service calls; the services work sends them to the publisher and the SDK.
#pragma once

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

    static const char* NameOf(EventMissionType type);
    static const char* NameOf(EventMissionStartedType type);
};
