// The handle on the boss rig's root: the boss's chair and his character animator.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BossCharacterScript : public eng::Behaviour {
public:
    static eng::Ref<BossCharacterScript> Instance;

    eng::Ref<eng::GameObject> BossChair;
    eng::Ref<eng::Animator> BossAninReff;

    void Awake() override;

    ENG_REFLECT(BossCharacterScript)
};
