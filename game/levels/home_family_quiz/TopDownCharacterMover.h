// The rooms' walker as copied for the family's test room: the selected outfit's model shown, the
// stick's walk and turn of `JoystickControlls_CleanHome` with a quicker eased turn, "WalkClean" on
// the cleaning animator every frame it moves, a wall ray that counts every hit, and the two
// animation relays driven by the drag relay `InputScript`.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/levels/home_family_quiz/CharAnimController.h"

class InputScript;

class TopDownCharacterMover : public eng::Behaviour {
public:
    static eng::Ref<TopDownCharacterMover> Instance;

    // Declared for the scene; nothing reads them.
    eng::Ref<eng::GameObject> cam;
    eng::Ref<InputScript> _input;
    eng::Ref<eng::Rigidbody> rb;
    float MovementSpeed = 0.0f;
    float RotationSpeed = 0.0f;
    eng::Ref<eng::CameraComponent> _camera;
    eng::Ref<eng::GameObject> fillPos, cube;

    std::vector<eng::Ref<CharAnimController>> CharAnimControllerReff;  // [0] the scene's, [1] the outfit's
    std::vector<eng::Ref<eng::GameObject>> PlayerCharacters;           // one model per outfit
    eng::Ref<eng::Animator> PlayerCleaningAnim;
    float speed = 0.0f;
    eng::Ref<eng::Joystick> joyStick;
    bool CharacterHittingWall = false;
    int32_t layerMask = -257;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void WalkClean();
    void Clean();

    ENG_REFLECT(TopDownCharacterMover)
};
