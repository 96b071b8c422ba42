// The rooms' walker: while the on-screen stick is held past a tenth of its reach the object walks
// straight ahead at `speed` and turns towards the stick; a wall found ahead by a short ray each
// physics step stops the walk but not the turn. Two animators (the character and its cleaning
// tool) switch together between standing cleaning ("Clean") and walking ("WalkClean"). The first
// walk in a carpet room takes the room's hint away and moves its cleaning trigger under the tool.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"

class CarpetLevel;

// The walkers' step: moves and turns `self` by the stick; false when the stick counts as released.
// `yawFactor` scales the eased turn to the stick's heading (5 or 10.5 a second).
bool WalkByStick(eng::GameObject& self, const eng::Joystick* stick, float speed, bool hittingWall, float yawFactor);
// The walkers' wall ray on every layer but 8; `exception` names an object whose hit leaves the
// flag as it was (empty: every hit is a wall).
bool WallAhead(const eng::GameObject& self, float length, bool was, const char* exception);
// The first walk in a carpet room: the hint goes and the cleaning trigger moves under the tool.
void FirstWalkInRoom(CarpetLevel* carpetLevel);

class JoystickControlls_CleanHome : public eng::Behaviour {
public:
    float speed = 0.0f;
    eng::Ref<eng::Joystick> joyStick;
    bool CharacterHittingWall = false;
    eng::Ref<eng::GameObject> PlayerCharacter;                    // the character model; nothing reads it
    std::vector<eng::Ref<eng::Animator>> CharAnimControllerReff;  // [0] the character, [1] its tool
    eng::Ref<CarpetLevel> carpetLevel;                            // may be empty
    bool AnimAdjust = false;                                      // true while "WalkClean" shows
    float RaycastLength = 0.2f;
    int32_t layerMask = -257;

    void Update() override;
    void FixedUpdate() override;

    ENG_REFLECT(JoystickControlls_CleanHome)

private:
    void CrossFadeBoth(const char* state);
};
