/*
 * Each game event takes one path: the public method builds a readable text of the call for the
 * call record and a JSON object for the file, then hands both to Write. Setup only sets a flag
 * that Write reads, so events are appended before it as well. The two Show methods bypass Write
 * and add nothing to the file.
 */
#include "engine/platform/DesktopPublisher.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

DesktopPublisher::DesktopPublisher(const std::filesystem::path& dataDirectory) { file_.SetDirectory(dataDirectory); }

void DesktopPublisher::Write(const std::string& call, nlohmann::ordered_json line) {
    ServiceCalls::Record("publisher", call);
    if (!setUp_ && !warnedNoSetup_) Log::Warning(Str("publisher: ", call, " before Setup; sent anyway"));
    // Must follow the warning, since setting the flag first would silence even the first one.
    // Three events before Setup give one warning and three appended lines; once set, the flag
    // stays set.
    warnedNoSetup_ = warnedNoSetup_ || !setUp_;
    file_.Append(line);
}

void DesktopPublisher::Setup() {
    ServiceCalls::Record("publisher", "Setup()");
    // A repeated call is still recorded and changes no state.
    if (setUp_) Log::Info("publisher: Setup called again; ignored");
    setUp_ = true;
}

void DesktopPublisher::LevelUp(int level, const ServiceParams& params) {
    // nlohmann turns the braces into an object only while each inner pair starts with a string
    // key; otherwise it would build an array. The ordered type keeps the keys as written, event
    // name first.
    Write(Str("LevelUp(", level, ", ", params.ToText(), ")"),
          {{"event", "levelUp"}, {"level", level}, {"params", params.ToJson()}});
}

void DesktopPublisher::MissionStarted(int mission, const ServiceParams& params) {
    Write(Str("MissionStarted(", mission, ", ", params.ToText(), ")"),
          {{"event", "missionStarted"}, {"mission", mission}, {"params", params.ToJson()}});
}

void DesktopPublisher::MissionComplete(const ServiceParams& params) {
    Write(Str("MissionComplete(", params.ToText(), ")"), {{"event", "missionComplete"}, {"params", params.ToJson()}});
}

void DesktopPublisher::MissionFailed(const ServiceParams& params) {
    Write(Str("MissionFailed(", params.ToText(), ")"), {{"event", "missionFailed"}, {"params", params.ToJson()}});
}

void DesktopPublisher::CustomEvent(int64_t targetMask, const std::string& name, const ServiceParams& params, bool timed,
                                   bool internal) {
    // The mask is only written out, so it filters nothing here.
    Write(Str("CustomEvent(", targetMask, ", ", name, ", ", params.ToText(), ", ", timed ? "timed" : "untimed", ", ",
              internal ? "internal" : "external", ")"),
          {{"event", "custom"},
           {"targetMask", targetMask},
           {"name", name},
           {"params", params.ToJson()},
           {"timed", timed},
           {"internal", internal}});
}

int DesktopPublisher::SubscribePauseMusic(std::function<void(bool)> handler) {
    return pauseMusic_.Subscribe(std::move(handler));
}

void DesktopPublisher::ShowPrivacySettings() {
    ServiceCalls::Record("publisher", "ShowPrivacySettings()");
    Log::Info("publisher: the privacy settings screen would open here (desktop stand-in)");
}

void DesktopPublisher::ShowRateUs() {
    ServiceCalls::Record("publisher", "ShowRateUs()");
    Log::Info("publisher: the rate-us prompt would open here (desktop stand-in)");
}

}  // namespace eng
