// The swipe area of the envelope scene: a release more than 200 px above its press (an upward
// swipe) opens the envelope through the search level and hides the area; a shorter or downward
// swipe does nothing and the prompt stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class EnvelopScript : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    float PosY_1 = 0, PosY_2 = 0, Diff = 0;

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(EnvelopScript)
};
