// A single card of the card scenes: a press shows its face side (child 0), hides its other side
// (child 1) and turns it to full width.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class GetCardIndex : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;

    ENG_REFLECT(GetCardIndex)
};
