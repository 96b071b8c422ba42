// The dress-the-dog level's tap relay on each outfit choice: a press that began on it, once
// released, puts that outfit on the dog (`FinalResults` 1 for the first outfit, 0 for the second)
// with a light haptic.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class SelectDogDress : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    bool FirstDress = true;

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(SelectDogDress)
};
