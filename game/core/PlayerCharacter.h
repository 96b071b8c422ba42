// The handle on the player rig's root: the office's one assistant and her character animator.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

class PlayerCharacter : public eng::Behaviour {
public:
    static eng::Ref<PlayerCharacter> Instance;

    eng::Ref<eng::Animator> PlayerAninReff;

    void Awake() override;

    ENG_REFLECT(PlayerCharacter)
};
