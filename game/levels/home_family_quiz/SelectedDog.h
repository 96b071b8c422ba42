// The choose-a-dog level's tap relay on each dog: a press that began on the dog, once released,
// starts the running level's `DogChoosed` with the dog's number, and plays the button sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class SelectedDog : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    int DogIndex = 1;  // 1-based place in the level's `DogsArray`

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(SelectedDog)
};
