// Scripted haptics for tests: records every call, muted pulses included, and keeps the felt ones.
// Limits: none beyond the desktop stand-in's; kept apart so tests read their own calls.
#pragma once

#include <vector>

#include "engine/platform/IHaptics.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

class FakeHaptics : public IHaptics {
public:
    void Play(HapticKind kind) override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }
    const std::vector<HapticKind>& Played() const { return played_; }
    const std::vector<std::string>& Calls() const { return calls_.Calls(); }

private:
    CallRecorder calls_{"haptics"};
    std::vector<HapticKind> played_;
    bool enabled_ = true;
};

}  // namespace eng
