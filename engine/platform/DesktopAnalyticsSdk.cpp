/*
 * Turns progression and design events into JSON lines. The public event calls build two forms of
 * an event, a short text for the service call record and an object for the file, and pass both to
 * Send, which alone checks that Initialize has run before it appends the line.
 */
#include "engine/platform/DesktopAnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "?";
}

DesktopAnalyticsSdk::DesktopAnalyticsSdk(const std::filesystem::path& dataDirectory) {
    file_.SetDirectory(dataDirectory);
}

void DesktopAnalyticsSdk::Initialize() {
    ServiceCalls::Record("analytics", "Initialize()");
    if (initialized_) {
        Log::Info("analytics SDK: Initialize called again; ignored");
        return;
    }
    initialized_ = true;
}

void DesktopAnalyticsSdk::Send(const std::string& call, const nlohmann::ordered_json& line) {
    if (!initialized_) {
        // An early event still shows in the call record, marked as dropped, but leaves no line in
        // the file and is not queued for later.
        ServiceCalls::Record("analytics", call + " dropped");
        Log::Warning(Str("analytics SDK: ", call, " before Initialize; dropped"));
        return;
    }
    ServiceCalls::Record("analytics", call);
    file_.Append(line);
}

void DesktopAnalyticsSdk::Progression(ProgressionStatus status, const std::string& name) {
    // A braced list made up only of pairs that start with a string becomes a JSON object;
    // ordered_json keeps the keys in the order written.
    Send(Str("Progression(", ProgressionStatusName(status), ", ", name, ")"),
         {{"kind", "progression"}, {"status", ProgressionStatusName(status)}, {"name", name}});
}

void DesktopAnalyticsSdk::Progression(ProgressionStatus status, const std::string& name, const std::string& name2) {
    Send(Str("Progression(", ProgressionStatusName(status), ", ", name, ", ", name2, ")"),
         {{"kind", "progression"}, {"status", ProgressionStatusName(status)}, {"name", name}, {"name2", name2}});
}

void DesktopAnalyticsSdk::Progression(ProgressionStatus status, const std::string& name, int score) {
    Send(Str("Progression(", ProgressionStatusName(status), ", ", name, ", score ", score, ")"),
         {{"kind", "progression"}, {"status", ProgressionStatusName(status)}, {"name", name}, {"score", score}});
}

void DesktopAnalyticsSdk::Design(const std::string& text, std::optional<float> value) {
    nlohmann::ordered_json line{{"kind", "design"}, {"event", text}};
    // Without a value the key is left out, so a value of 0 stays distinct from none.
    if (value) line["value"] = *value;
    Send(value ? Str("Design(", text, ", ", *value, ")") : Str("Design(", text, ")"), line);
}

}  // namespace eng
