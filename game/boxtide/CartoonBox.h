// The cartoon box that holds a room's items: each tap opens it and asks the runner for the next
// item (the room's first tap after 0.5 s). Whether an item comes out is the runner's decision.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Animator;
}

class CartoonBox : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    eng::Ref<eng::Animator> cartoonAnimtor;
    bool boxOpen = false;
    bool firsttimeBoxOpen = false;
    eng::Ref<eng::GameObject> peanutBox;

    void Start() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    eng::Task SpawnObjects();

    ENG_REFLECT(CartoonBox)
};
