/*
 * Records haptic pulses in place of playing them. Play and SetEnabled write to the service call
 * record whatever the switch says, while the list of played pulses grows only when haptics are
 * enabled.
 */
#include "engine/platform/DesktopHaptics.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return "selection";
        case HapticKind::Light: return "light";
        case HapticKind::Medium: return "medium";
        case HapticKind::Heavy: return "heavy";
        case HapticKind::Success: return "success";
        case HapticKind::Failure: return "failure";
    }
    return "?";
}

void DesktopHaptics::Play(HapticKind kind) {
    ServiceCalls::Record("haptics", Str("Play(", HapticKindName(kind), ")", enabled_ ? "" : " muted"));
    if (enabled_) played_.push_back(kind);
}

void DesktopHaptics::SetEnabled(bool enabled) {
    ServiceCalls::Record("haptics", Str("SetEnabled(", enabled ? "true" : "false", ")"));
    // Switching off keeps the pulses already in the list.
    enabled_ = enabled;
}

}  // namespace eng
