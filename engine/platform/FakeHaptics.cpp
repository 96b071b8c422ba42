/*
 * The enabled flag decides both the muted mark on a recorded pulse and whether the pulse joins the
 * played list.
 */
#include "engine/platform/FakeHaptics.h"

#include "engine/core/Log.h"

namespace eng {

void FakeHaptics::Play(HapticKind kind) {
    calls_.Add(Str("Play(", HapticKindName(kind), ")", enabled_ ? "" : " muted"));
    if (enabled_) played_.push_back(kind);
}

void FakeHaptics::SetEnabled(bool enabled) {
    calls_.Add(Str("SetEnabled(", enabled ? "true" : "false", ")"));
    enabled_ = enabled;
}

}  // namespace eng
