// A follow camera: every frame it moves straight towards `PlayerCharacter` plus the offset
// (`xDistance`, `yDistance`, `zDistance`) by at most 10 units a second. Its rotation is left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CameraController_New : public eng::Behaviour {
public:
    static eng::Ref<CameraController_New> Instance;

    eng::Ref<eng::GameObject> PlayerCharacter;
    float xDistance = 0.0f;
    float yDistance = 0.0f;
    float zDistance = 0.0f;

    void Awake() override;
    void Update() override;

    ENG_REFLECT(CameraController_New)
};
