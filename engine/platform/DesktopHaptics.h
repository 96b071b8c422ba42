// Desktop stand-in of haptics: a desktop cannot vibrate, so each pulse is recorded (in the service
// call record and in Played) instead. Limits: pulses while switched off are recorded as muted.
#pragma once

#include <vector>

#include "engine/platform/IHaptics.h"

namespace eng {

class DesktopHaptics : public IHaptics {
public:
    void Play(HapticKind kind) override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }
    // The pulses that would have been felt.
    const std::vector<HapticKind>& Played() const { return played_; }

private:
    std::vector<HapticKind> played_;
    bool enabled_ = true;
};

}  // namespace eng
