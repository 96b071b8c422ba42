// The dress-the-dog level's walk area: while a press on it is held the player, the dog and the
// camera walk (`DressDogController::MoveCharacter`); the press gives a light haptic.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class DogLevelTrigger : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(DogLevelTrigger)
};
