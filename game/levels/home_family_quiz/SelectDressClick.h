// The tap relays of the dressing and wig levels: a press that began on the piece's collider, once
// released, starts the running level's `DressSelected` with the piece's number, then the button
// sound. `SelectDressClick` serves both dressing levels, `SelectedWigClick` the wig level.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class SelectDressClick : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    int SelectedDress = 1;

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(SelectDressClick)
};

class SelectedWigClick : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    int SelectedDress = 1;

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(SelectedWigClick)
};
