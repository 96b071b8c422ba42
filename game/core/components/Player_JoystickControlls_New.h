// The joystick walker: while the stick is held past a tenth of its reach the character walks
// straight ahead at `speed` and turns towards the stick (mostly through an eased blend to the
// stick's heading, 5 x smoothed frame time a frame). A wall within 1 unit ahead, found each
// physics step by a ray on every layer but 8, stops the walk but not the turn. No animations.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Joystick.h"

class Player_JoystickControlls_New : public eng::Behaviour {
public:
    eng::Ref<eng::Joystick> joyStick;

    void FixedUpdate() override;
    void Update() override;

    bool HittingWall() const { return CharacterHittingWall; }

    ENG_REFLECT(Player_JoystickControlls_New)

private:
    float speed = 0.0f;
    bool CharacterHittingWall = false;
    int32_t layerMask = 0;
};
