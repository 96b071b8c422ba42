// A camera component that only registers itself as the class's instance when created.
#pragma once

#include "engine/core/Component.h"

class CameraController : public eng::Behaviour {
public:
    static eng::Ref<CameraController> Instance;

    void Awake() override;

    ENG_REFLECT(CameraController)
};
