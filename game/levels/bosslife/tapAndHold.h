// The pump button of the car-painting levels' tyre stage: a press starts the pump's count on the
// running car-painting level, a release ends the tyre.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class tapAndHold : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(tapAndHold)
};
