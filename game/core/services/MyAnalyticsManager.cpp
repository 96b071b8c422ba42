/*
 * Level reports share one path: record the call, build the parameters, send them to the publisher,
 * log them, then report to the analytics controller. The two sends are guarded separately, so a
 * failure in one leaves the other to run. Phone events go to the publisher alone, and
 * rewarded-video events to the controller alone, with the level read from GameManager at that
 * moment. Completing or failing a level also opens GameManager::PhoneLevelAvailable, whatever the
 * reports did.
 */
#include "game/core/services/MyAnalyticsManager.h"

#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "game/core/GameManager.h"
#include "game/core/services/GameAnalyticsController.h"

MyAnalyticsManager::LevelEventData MyAnalyticsManager::levelEventData;

namespace {
using AM = MyAnalyticsManager;

// The constant exists for its initialiser, which registers the reset at start-up; the hook puts
// the level record back to level 0, New.
const bool kReset = eng::Statics::OnReset([] { MyAnalyticsManager::levelEventData = {}; });

// Writes the level exactly as the caller passed it, with the enum names rather than the service
// texts, for example "AnalyticsForLevelStarted(7, Levels, Retry)".
void Record(const char* call, int level, AM::EventMissionType type, AM::EventMissionStartedType startedType) {
    eng::ServiceCalls::Record("MyAnalyticsManager",
                              eng::Str(call, "(", level, ", ", AM::NameOf(type), ", ", AM::NameOf(startedType), ")"));
}

// A report that fails is logged; the level road must go on.
void Guarded(const char* what, const std::function<void()>& send) {
    // The send runs before Guarded returns, so callers may capture their locals by reference. The
    // second handler takes thrown values that do not derive from std::exception; without it they
    // would reach the level flow.
    try {
        send();
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str(what, ": analytics report failed: ", e.what()));
    } catch (...) {
        eng::Log::Error(eng::Str(what, ": analytics report failed"));
    }
}

// The level travels as text ("7"), unlike lastMissionID, which goes out as a number.
eng::ServiceParams LevelParams(int level, AM::EventMissionType type, AM::EventMissionStartedType startedType) {
    eng::ServiceParams params;
    params.Set("Level", std::to_string(level));
    params.Set("missionType", std::string(AM::TextOf(type)));
    params.Set("missionStartedType", std::string(AM::TextOf(startedType)));
    return params;
}

eng::ServiceParamValue MissionId(std::optional<int> id) {
    // An absent id becomes the empty alternative rather than 0, so it cannot be taken for a
    // mission numbered 0.
    if (id) return static_cast<int64_t>(*id);
    return std::monostate{};
}

// Without a GameManager the level falls back to 0, so a video report can still be sent.
int CurrentLevelNow() { return GameManager::Instance ? GameManager::Instance->CurrentLevel : 0; }

// The publisher's back-ends 2 and 4.
constexpr int64_t kPhoneTargets = 6;
}  // namespace

const char* MyAnalyticsManager::NameOf(EventMissionType type) {
    return type == EventMissionType::Levels ? "Levels" : "Bonus";
}

const char* MyAnalyticsManager::NameOf(EventMissionStartedType type) {
    switch (type) {
        case EventMissionStartedType::New: return "New";
        case EventMissionStartedType::Replay: return "Replay";
        // Retry doubles as the answer for an unexpected value, so the result is never null.
        default: return "Retry";
    }
}

const char* MyAnalyticsManager::TextOf(EventMissionType type) {
    return type == EventMissionType::Levels ? "levels" : "bonus";
}

// LevelParams builds a std::string straight from this result, so each path must return real text.
const char* MyAnalyticsManager::TextOf(EventMissionStartedType type) {
    switch (type) {
        case EventMissionStartedType::New: return "new";
        case EventMissionStartedType::Replay: return "replay";
        default: return "retry";
    }
}

// These texts are sent as event data, so changing one changes the value that reports carry.
const char* MyAnalyticsManager::TextOf(PhoneLevelFeature feature) {
    switch (feature) {
        case PhoneLevelFeature::Chatting: return "chating";
        case PhoneLevelFeature::Dating: return "dating";
        case PhoneLevelFeature::VideoCalls: return "videocalls";
        case PhoneLevelFeature::Emails: return "emails";
    }
    // Reached when the value matches no case, as a cast integer might. Callers must test for null
    // before making a string of it.
    return nullptr;
}

// Writes one "key => value" line per parameter, such as "Level => 7". A value that is neither text
// nor a 64-bit integer, such as an absent mission id, leaves the part after the arrow blank.
void MyAnalyticsManager::LogEvent(const std::string& log, const eng::ServiceParams& parameters) {
    std::string text = "Analytics Event Log\n\n";
    for (const auto& [key, value] : parameters.entries) {
        text += key + " => ";
        if (const auto* s = std::get_if<std::string>(&value))
            text += *s;
        else if (const auto* n = std::get_if<int64_t>(&value))
            text += std::to_string(*n);
        text += "\n";
    }
    eng::Log::Info(log + "\n" + text);
}

void MyAnalyticsManager::AnalyticsForLevelStarted(int CurrentLevel, EventMissionType eventMissionType,
                                                  EventMissionStartedType eventMissionStartedType) {
    // The intro at position 0 is never reported.
    if (CurrentLevel == 0) return;
    // Comes after the early return, so a start at level 0 leaves no service record either.
    Record("AnalyticsForLevelStarted", CurrentLevel, eventMissionType, eventMissionStartedType);
    const eng::ServiceParams params = LevelParams(CurrentLevel, eventMissionType, eventMissionStartedType);
    // Both publisher calls share one guard: if LevelUp throws, MissionStarted is skipped, but the
    // log line and the controller report below still follow.
    Guarded("AnalyticsForLevelStarted", [&] {
        eng::Platform::Publisher().LevelUp(CurrentLevel, {});
        eng::Platform::Publisher().MissionStarted(CurrentLevel, params);
    });
    LogEvent("AnalyticsForLevelStarted", params);
    Guarded("AnalyticsForLevelStarted",
            [&] { GameAnalyticsController::LevelBasedProgressionRelated::LogLevelStartEvent(CurrentLevel); });
}

void MyAnalyticsManager::Analytics_LevelComplete(int CurrentLevel, EventMissionType eventMissionType,
                                                 EventMissionStartedType eventMissionStartedType) {
    // Records the advanced level as passed in, while the reports below carry the level just
    // played: a call with 8 is recorded as 8 and reported as 7.
    Record("Analytics_LevelComplete", CurrentLevel, eventMissionType, eventMissionStartedType);
    // Callers advance the level first, so the level just played is one less.
    const int reported = CurrentLevel - 1;
    const eng::ServiceParams params = LevelParams(reported, eventMissionType, eventMissionStartedType);
    Guarded("Analytics_LevelComplete", [&] { eng::Platform::Publisher().MissionComplete(params); });
    LogEvent("Analytics_LevelComplete", params);
    // Set outside the guards, so a report that throws cannot keep the flag from being raised.
    GameManager::PhoneLevelAvailable = true;
    Guarded("Analytics_LevelComplete",
            [&] { GameAnalyticsController::LevelBasedProgressionRelated::LogLevelEndEvent(reported); });
}

void MyAnalyticsManager::Analytics_LevelFail(int CurrentLevel, EventMissionType eventMissionType,
                                             EventMissionStartedType eventMissionStartedType) {
    Record("Analytics_LevelFail", CurrentLevel, eventMissionType, eventMissionStartedType);
    // No step back here, unlike completion: a fail passed in as level 8 is reported as level 8.
    const eng::ServiceParams params = LevelParams(CurrentLevel, eventMissionType, eventMissionStartedType);
    Guarded("Analytics_LevelFail", [&] { eng::Platform::Publisher().MissionFailed(params); });
    LogEvent("Analytics_LevelFail", params);
    GameManager::PhoneLevelAvailable = true;
    Guarded("Analytics_LevelFail",
            [&] { GameAnalyticsController::LevelBasedProgressionRelated::LogLevelFailEvent(CurrentLevel); });
}

// The id is optional; when there is none the event is still sent, with an empty lastMissionID.
void MyAnalyticsManager::Analytics_OpenPhone(std::optional<int> lastMissionID) {
    eng::ServiceParams params;
    params.Set("lastMissionID", MissionId(lastMissionID));
    Guarded("Analytics_OpenPhone",
            [&] { eng::Platform::Publisher().CustomEvent(kPhoneTargets, "openPhone", params, false, false); });
    LogEvent("Analytics_OpenPhone", params);
}

void MyAnalyticsManager::Analytics_PhoneAction(std::optional<int> lastMissionID, PhoneLevelFeature feature) {
    eng::ServiceParams params;
    params.Set("lastMissionID", MissionId(lastMissionID));
    // The feature is left out when it has no text, since building a std::string from a null
    // pointer is undefined.
    if (const char* text = TextOf(feature)) params.Set("feature", std::string(text));
    Guarded("Analytics_PhoneAction",
            [&] { eng::Platform::Publisher().CustomEvent(kPhoneTargets, "phoneAction", params, false, false); });
    LogEvent("Analytics_PhoneAction", params);
}

// The placement goes out by its enum name, so renaming a location there changes what is reported.
void MyAnalyticsManager::Analytics_RvClicked(MyAdsManager::RVLocations placement) {
    Guarded("Analytics_RvClicked", [&] {
        GameAnalyticsController::AdvertisementRelated::LogRewardAdButtonClicked(MyAdsManager::NameOf(placement),
                                                                                CurrentLevelNow());
    });
}

// A watched video is reported through the controller's close event, with the level current at the
// time of this call.
void MyAnalyticsManager::Analytics_RvWatched(MyAdsManager::RVLocations placement) {
    Guarded("Analytics_RvWatched", [&] {
        GameAnalyticsController::AdvertisementRelated::LogRewardAdCloseEventWithLevel(MyAdsManager::NameOf(placement),
                                                                                      CurrentLevelNow());
    });
}
