// Throws its object on each activation: a force of 200 along its own forward axis for one physics
// step (not an impulse) on its rigid body.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

class ThrowShoe : public eng::Behaviour {
public:
    void OnEnable() override;

    ENG_REFLECT(ThrowShoe)

private:
    eng::Ref<eng::Rigidbody> rb;
};
