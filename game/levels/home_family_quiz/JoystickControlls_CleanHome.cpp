/*
 * Moves an object by an on-screen stick and keeps its animators in step with it. FixedUpdate casts
 * a short ray and stores the result in CharacterHittingWall; Update reads that flag, so the walk
 * acts on the wall found by the latest physics step. WalkByStick does the moving and turning, and
 * its return value alone decides which animation shows. The three free functions take their state
 * as arguments, so they do not depend on this class.
 */
#include "game/levels/home_family_quiz/JoystickControlls_CleanHome.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/levels/home_family_quiz/CarpetLevel.h"

bool WalkByStick(eng::GameObject& self, const eng::Joystick* stick, float speed, bool hittingWall, float yawFactor) {
    if (!stick || !stick->Held() || glm::length(stick->Direction()) <= 0.1f) return false;  // the dead zone
    const float x = stick->Horizontal();
    const float y = stick->Vertical();
    const float smooth = eng::Time::SmoothDeltaTime();
    if (!hittingWall) {
        // The step uses the heading from before this frame's turn, so a sharp change of the stick
        // walks a curve instead of jumping sideways.
        self.SetPosition(self.Position() + self.Forward() * speed * smooth);
        const glm::vec3 stickWay{x, 0.0f, y};
        // Normalizing a vector of no length would give an unusable direction, hence the check.
        if (glm::length(stickWay) > 0.00001f)
            self.SetRotation(eng::RotateTowards(self.Rotation(), eng::LookRotation(glm::normalize(stickWay)),
                                                0.5f * eng::Time::DeltaTime()));
    }
    // The stick read in the world's forward and right, wall or not.
    const float yaw = glm::degrees(std::atan2(x, y));
    // Yaw is measured from world forward: a stick held fully right (x 1, y 0) gives 90 degrees,
    // fully up gives 0. With a factor of 5, a 0.02 s frame covers a tenth of the blend; the clamp
    // keeps a 0.3 s frame (1.5) from turning past the heading.
    self.SetRotation(
        eng::Nlerp(self.Rotation(), eng::EulerToQuat({0.0f, yaw, 0.0f}), std::clamp(smooth * yawFactor, 0.0f, 1.0f)));
    return true;
}

bool WallAhead(const eng::GameObject& self, float length, bool was, const char* exception) {
    const std::optional<eng::RaycastHit> hit = eng::Physics::Raycast(self.Position(), self.Forward(), length, -257);
    if (!hit || !hit->object) return false;
    // Returning the old value means the named object can neither block a walker that is moving nor
    // free one that is already stopped.
    if (exception && hit->object->Name() == exception) return was;
    return true;
}

void FirstWalkInRoom(CarpetLevel* carpetLevel) {
    if (!carpetLevel) return;
    if (carpetLevel->HelpImage) carpetLevel->HelpImage->SetActive(false);
    if (carpetLevel->TriggerCollider) carpetLevel->TriggerCollider->SetLocalPosition({0.0f, 0.0f, 0.28f});
}

void JoystickControlls_CleanHome::Update() {
    if (WalkByStick(Owner(), joyStick.Get(), speed, CharacterHittingWall, 5.0f)) {
        // AnimAdjust lets the cross-fade start only when walking begins or ends; without it the
        // fade would be started again every frame.
        if (!AnimAdjust) {
            AnimAdjust = true;
            CrossFadeBoth("WalkClean");
        }
        // FirstWalkInRoom hides the hint, so this test fails afterwards and the trigger is not
        // moved again while the hint stays hidden.
        if (carpetLevel && carpetLevel->HelpImage && carpetLevel->HelpImage->ActiveInHierarchy())
            FirstWalkInRoom(carpetLevel.Get());
    } else if (AnimAdjust) {
        AnimAdjust = false;
        CrossFadeBoth("Clean");
    }
}

void JoystickControlls_CleanHome::FixedUpdate() {
    layerMask = -257;  // every layer but 8
    // The room's cleaning trigger neither starts nor ends a stop at a wall.
    CharacterHittingWall = WallAhead(Owner(), RaycastLength, CharacterHittingWall, "Cube_Trigger");
}

void JoystickControlls_CleanHome::CrossFadeBoth(const char* state) {
    for (const eng::Ref<eng::Animator>& animator : CharAnimControllerReff)
        if (animator) animator->CrossFadeInSeconds(state, 0.1f);
}

ENG_REFLECT_IMPL(JoystickControlls_CleanHome, eng::Behaviour,
                 ENG_FIELDS(speed, joyStick, CharacterHittingWall, PlayerCharacter, CharAnimControllerReff, carpetLevel,
                            AnimAdjust, RaycastLength),
                 ENG_METHODS())
