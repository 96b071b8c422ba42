/*
 * Turns each reporting and display call into one text, the method name with its arguments in
 * order, and gives it to the recorder behind Calls(). ServiceParams are flattened through ToText()
 * at the moment of the call. Pause-music subscriptions go straight to the event that
 * RaisePauseMusic fires and leave no text.
 */
#include "engine/platform/FakePublisher.h"

#include "engine/core/Log.h"

namespace eng {

void FakePublisher::Setup() { calls_.Add("Setup()"); }

void FakePublisher::LevelUp(int level, const ServiceParams& params) {
    calls_.Add(Str("LevelUp(", level, ", ", params.ToText(), ")"));
}

void FakePublisher::MissionStarted(int mission, const ServiceParams& params) {
    calls_.Add(Str("MissionStarted(", mission, ", ", params.ToText(), ")"));
}

void FakePublisher::MissionComplete(const ServiceParams& params) {
    calls_.Add(Str("MissionComplete(", params.ToText(), ")"));
}

void FakePublisher::MissionFailed(const ServiceParams& params) {
    calls_.Add(Str("MissionFailed(", params.ToText(), ")"));
}

void FakePublisher::CustomEvent(int64_t targetMask, const std::string& name, const ServiceParams& params, bool timed,
                                bool internal) {
    // Flags become words: mask 3, name "boost", timed and not internal gives "CustomEvent(3,
    // boost, ..., timed, external)".
    calls_.Add(Str("CustomEvent(", targetMask, ", ", name, ", ", params.ToText(), ", ", timed ? "timed" : "untimed",
                   ", ", internal ? "internal" : "external", ")"));
}

int FakePublisher::SubscribePauseMusic(std::function<void(bool)> handler) {
    return pauseMusic_.Subscribe(std::move(handler));
}

void FakePublisher::ShowPrivacySettings() { calls_.Add("ShowPrivacySettings()"); }
void FakePublisher::ShowRateUs() { calls_.Add("ShowRateUs()"); }

}  // namespace eng
