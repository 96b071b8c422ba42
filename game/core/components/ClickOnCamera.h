// An inert scene component: a press on its collider does nothing (it still takes the press).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class ClickOnCamera : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override { (void)event; }

    ENG_REFLECT(ClickOnCamera)
};
