// The drag-steered walker's sensor. Each physics step a ray 0.8 long from the sensor along its
// forward direction, on every layer but 8, tells whether a wall is ahead (`CharacterHittingWall`);
// an object named "BOSS" never counts as a wall. A sleeping employee met that way (tag "Employee"
// or "Couples" with its sleep effect shown) is caught by the walk-and-catch level, and entering the
// trigger named "BOSS" is the contact with the boss for whichever walker level runs.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"

class Player_JoystickControlls : public eng::Behaviour, public eng::ContactListener {
public:
    bool CharacterHittingWall = false;
    int32_t layerMask = -257;
    // Declared for the scene; nothing reads them.
    float speed = 0.0f;
    eng::Ref<eng::GameObject> joyStick;

    void FixedUpdate() override;
    void OnTriggerEnter(const eng::Contact& other) override;

    ENG_REFLECT(Player_JoystickControlls)
};
