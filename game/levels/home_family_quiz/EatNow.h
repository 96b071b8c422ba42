// The eat target of the secret-eating levels: a press starts eating, its release puts the cookie
// in hand back; both go to whichever eating level is running.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class EatNow : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(EatNow)
};
