#include "game/core/services/MyAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/ServiceCalls.h"

MyAnalyticsManager::LevelEventData MyAnalyticsManager::levelEventData;

namespace {
const bool kReset = eng::Statics::OnReset([] { MyAnalyticsManager::levelEventData = {}; });

void Record(const char* call, int level, MyAnalyticsManager::EventMissionType type,
            MyAnalyticsManager::EventMissionStartedType startedType) {
    eng::ServiceCalls::Record("MyAnalyticsManager",
                              eng::Str(call, "(", level, ", ", MyAnalyticsManager::NameOf(type), ", ",
                                       MyAnalyticsManager::NameOf(startedType), ")"));
}
}  // namespace

const char* MyAnalyticsManager::NameOf(EventMissionType type) {
    return type == EventMissionType::Levels ? "Levels" : "Bonus";
}

const char* MyAnalyticsManager::NameOf(EventMissionStartedType type) {
    switch (type) {
        case EventMissionStartedType::New: return "New";
        case EventMissionStartedType::Replay: return "Replay";
        default: return "Retry";
    }
}

void MyAnalyticsManager::AnalyticsForLevelStarted(int CurrentLevel, EventMissionType eventMissionType,
                                                  EventMissionStartedType eventMissionStartedType) {
    Record("AnalyticsForLevelStarted", CurrentLevel, eventMissionType, eventMissionStartedType);
}

void MyAnalyticsManager::Analytics_LevelComplete(int CurrentLevel, EventMissionType eventMissionType,
                                                 EventMissionStartedType eventMissionStartedType) {
    Record("Analytics_LevelComplete", CurrentLevel, eventMissionType, eventMissionStartedType);
}

void MyAnalyticsManager::Analytics_LevelFail(int CurrentLevel, EventMissionType eventMissionType,
                                             EventMissionStartedType eventMissionStartedType) {
    Record("Analytics_LevelFail", CurrentLevel, eventMissionType, eventMissionStartedType);
}
