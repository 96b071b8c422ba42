// A pressable card of the card scenes whose press restarts its animation from the beginning.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Animator;
}

class CardButtonClick : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    eng::Ref<eng::Animator> animator;

    void Awake() override;
    void OnPointerDown(const eng::PointerEvent& event) override;

    ENG_REFLECT(CardButtonClick)
};
