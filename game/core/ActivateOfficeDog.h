// Shows the office dogs that have been adopted: dog i exactly when `PetsUnlocked` >= i.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

class ActivateOfficeDog : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Animator>> AllDogsAnims;

    void Start() override;
    void ActivatePet();

    ENG_REFLECT(ActivateOfficeDog)
};
