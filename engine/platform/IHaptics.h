// Haptic feedback of the kinds the game uses, behind one global on/off switch.
// Limits: no custom patterns or lengths.
#pragma once

namespace eng {

enum class HapticKind { Selection, Light, Medium, Heavy, Success, Failure };

const char* HapticKindName(HapticKind kind);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    // Does nothing while switched off.
    virtual void Play(HapticKind kind) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
