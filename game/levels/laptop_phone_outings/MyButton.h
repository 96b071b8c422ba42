// The drunk night's accelerator: a button that rolls the car while it is held.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

class MyButton : public eng::Button, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(MyButton)
};
