// The rooms' follow camera: each physics step it closes a share (5 x frame time) of the way to the
// followed object plus a fixed offset.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Camera_CleanHome : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> PlayerReff;
    float Xval = 0.0f, Yval = 0.0f, Zval = 0.0f;

    void FixedUpdate() override;

    ENG_REFLECT(Camera_CleanHome)
};
