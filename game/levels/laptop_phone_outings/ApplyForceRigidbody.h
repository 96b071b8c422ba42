// A roadside obstacle of the drunk night's drive. When the car ("Car" tag) touches it, a good one
// vanishes with the happy icon; a bad one is knocked aside with the unhappy icon and the hit
// sound. An icon shows only while neither shows, and each obstacle hides it 2 s after its own hit.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

class ApplyForceRigidbody : public eng::Behaviour, public eng::ContactListener {
public:
    glm::vec3 ForceDirection{0.0f};
    bool GoodEmoj = true;

    void OnCollisionEnter(const eng::Contact& other) override;
    void HideGood();
    void HideBad();

    ENG_REFLECT(ApplyForceRigidbody)
};
