// A card that slides in its own local frame: up into the reader's slot, then along it. It reports
// nothing to any level; a scene that uses it gets only the card's motion. No level asset uses it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class CreditCardScript : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    eng::Ref<eng::GameObject> creditCard;
    eng::Ref<eng::GameObject> startPos;  // where the card goes when the pointer lifts
    eng::Ref<eng::GameObject> swipePos;  // the slot: its local y the slot's height, its local z the depth
    bool swipeStart = false;
    glm::vec3 lPos{0.0f};
    float dragMul = 0.01f;  // pointer pixels to local units

    void OnSwipePointerDown();
    void OnSwipePointerUp();
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void Update() override;

    ENG_REFLECT(CreditCardScript)
};
