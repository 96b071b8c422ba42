/*
 * Physics steps write `CharacterHittingWall` and rendered frames read it, so the walk obeys the
 * latest ray result, which may be a few frames old. `Update` does nothing until the stick leaves
 * its dead zone.
 */
#include "game/core/components/Player_JoystickControlls_New.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

void Player_JoystickControlls_New::FixedUpdate() {
    layerMask = -257;  // every layer but 8
    eng::GameObject& self = Owner();
    CharacterHittingWall = eng::Physics::Raycast(self.Position(), self.Forward(), 1.0f, layerMask).has_value();
}

void Player_JoystickControlls_New::Update() {
    if (!joyStick || !joyStick->Held() || glm::length(joyStick->Direction()) <= 0.1f) return;
    const float x = joyStick->Horizontal();
    const float y = joyStick->Vertical();
    eng::GameObject& self = Owner();
    const float smooth = eng::Time::SmoothDeltaTime();
    if (!CharacterHittingWall) {
        self.SetPosition(self.Position() + self.Forward() * speed * smooth);
        const glm::vec3 stick{x, 0.0f, y};
        // A zero vector has no heading to look along, so it is kept away from `LookRotation`.
        if (stick != glm::vec3(0.0f))
            self.SetRotation(
                eng::RotateTowards(self.Rotation(), eng::LookRotation(stick), 2.5f * eng::Time::DeltaTime()));
    }
    // With x first, the angle is measured from forward: stick up gives 0 degrees, right 90 and
    // left -90.
    const float yaw = glm::degrees(std::atan2(x, y));
    // At 0.02 s the blend covers a tenth of the way; the clamp stops frames longer than 0.2 s from
    // overshooting.
    self.SetRotation(
        eng::Nlerp(self.Rotation(), eng::EulerToQuat({0.0f, yaw, 0.0f}), std::clamp(5.0f * smooth, 0.0f, 1.0f)));
}

ENG_REFLECT_IMPL(Player_JoystickControlls_New, eng::Behaviour, ENG_FIELDS(speed, joyStick), ENG_METHODS())
