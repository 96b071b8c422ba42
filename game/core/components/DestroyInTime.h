// Removes its object, children and all, `DestroyTime` whole seconds after its first frame.
#pragma once

#include "engine/core/Component.h"

class DestroyInTime : public eng::Behaviour {
public:
    int DestroyTime = 2;

    void Start() override;

    ENG_REFLECT(DestroyInTime)
};
