// Spins its object in local space by 2 degrees a frame about an axis picked at random before its
// first frame (0 x, 1 y, 2 z).
#pragma once

#include "engine/core/Component.h"

class rotateRandom : public eng::Behaviour {
public:
    void Start() override;
    void Update() override;

    int Axis() const { return randRot; }

    ENG_REFLECT(rotateRandom)

private:
    int randRot = 0;
};
