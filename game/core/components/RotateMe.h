// Spins its object in local space by `Speed` degrees a frame (per frame, not per second): about x
// when `RotateX`, else about y when `RotateY`, else about z. `RotateZ` is not consulted.
#pragma once

#include "engine/core/Component.h"

class RotateMe : public eng::Behaviour {
public:
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;
    float Speed = 0.0f;

    void Update() override;

    ENG_REFLECT(RotateMe)
};
