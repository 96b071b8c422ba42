// The sneak-a-kiss level's press target, on its collider: a press starts the kiss unless the boss
// is looking (then the danger sign flashes with a haptic), a release stops it. Presses after the
// level has ended are ignored; releases still stop the animations.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class KissNow : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(KissNow)
};
