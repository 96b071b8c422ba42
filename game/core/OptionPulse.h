// The choice animation of an answer stage: the chosen panel's buttons grow to 1.15 in 0.5 s and
// shrink to 0.5 between 0.75 s and 0.95 s, the answer not chosen goes at once, and every answer
// panel of the level hides at 1 s. It runs on the game manager, so it outlives the tapped panel.
// The phone apps' pulse returns the buttons to their own size instead of shrinking them.
// Limits: the chosen button stays live through the pulse; a second tap runs its outcome again.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class OptionPulse {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static constexpr float kGrowTo = 1.15f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kShrinkTo = 0.5f;
    static constexpr float kPhoneShrinkTo = 1.0f;
    static constexpr float kShrinkDelay = 0.75f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr double kHideAfter = 1.0;

    // `GameManager.HideAllOptions(OtherButton, OptionsArray)`: the end of an answer stage.
    static void HideAllOptions(const ObjectRef& OtherButton, const ObjectList& OptionsArray,
                               float shrinkTo = kShrinkTo);

    // The pulse alone: every button of `OtherButton`'s panel grows and shrinks.
    static void Pulse(const ObjectRef& OtherButton, float shrinkTo = kShrinkTo);
    // One button's grow and shrink.
    static void PulseButton(eng::GameObject* button, float shrinkTo = kShrinkTo);

private:
    static eng::Task Run(ObjectRef OtherButton, ObjectList OptionsArray, float shrinkTo);
};
