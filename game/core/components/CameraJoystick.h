// A camera component that only registers itself as the class's instance when created; its other
// fields are scene values nothing reads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CameraJoystick : public eng::Behaviour {
public:
    static eng::Ref<CameraJoystick> Instance;

    eng::Ref<eng::GameObject> PlayerCharacter;
    eng::Ref<eng::GameObject> PostionObj;
    float xDistance = 0.0f;
    float yDistance = 0.0f;
    float zDistance = 0.0f;

    void Awake() override;

    ENG_REFLECT(CameraJoystick)
};
