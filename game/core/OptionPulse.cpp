/*
 * Plays the answer buttons' grow-and-shrink tweens, then hides the answer panels. HideAllOptions
 * starts the timed sequence on the GameManager, while Pulse and PulseButton can be used alone.
 */
#include "game/core/OptionPulse.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"

void OptionPulse::HideAllOptions(const ObjectRef& OtherButton, const ObjectList& OptionsArray, float shrinkTo) {
    if (!GameManager::Instance) {
        eng::Log::Error("level script: no GameManager in the scene; the answer panels stay up");
        return;
    }
    GameManager::Instance->StartSequence(Run(OtherButton, OptionsArray, shrinkTo));
}

void OptionPulse::Pulse(const ObjectRef& OtherButton, float shrinkTo) {
    if (!OtherButton || !OtherButton->Parent()) return;
    for (const auto& child : OtherButton->Parent()->Children()) PulseButton(child.get(), shrinkTo);
}

// Both tweens are queued together; the delay leaves the button at full size from 0.5 s to 0.75 s.
void OptionPulse::PulseButton(eng::GameObject* button, float shrinkTo) {
    eng::Tween::ScaleTo(button, eng::Axis::XY, kGrowTo, kGrowSeconds).SetEase(eng::Ease::Linear);
    eng::Tween::ScaleTo(button, eng::Axis::XY, shrinkTo, kShrinkSeconds)
        .SetDelay(kShrinkDelay)
        .SetEase(eng::Ease::Linear);
}

// Parameters are taken by value because the coroutine still uses the list after its wait, when the
// caller's references may be gone.
eng::Task OptionPulse::Run(ObjectRef OtherButton, ObjectList OptionsArray, float shrinkTo) {
    Pulse(OtherButton, shrinkTo);
    if (OtherButton) {
        OtherButton->SetActive(false);
    } else {
        eng::Log::Warning("level script: an answer handler passed no `OtherButton`; no pulse, the panels still hide");
    }
    co_await eng::Wait(kHideAfter);
    for (const ObjectRef& panel : OptionsArray) {
        if (panel) panel->SetActive(false);
    }
}
