// Chooses which boss model the boss rig shows: the one of `BossSelectedIndex` (1-based).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ActivateTheBossCharacter : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> BossReff;

    void Start() override;
    void ActivateBossAgainNow();

    ENG_REFLECT(ActivateTheBossCharacter)
};
