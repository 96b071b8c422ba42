// Hides the wall standing between `gameCamera` and its target: each physics step a ray from the
// camera to the target on the "Wall" layer hides the wall it meets (a `TransparentWall`) and shows
// the one hidden before; when the line of sight clears the hidden wall shows again. At most one
// wall is hidden at a time. With no target it takes the game manager's player rig. The camera is
// moved only by `Init`; `smoothSpeed` is a scene value nothing reads.
#pragma once

#include <glm/vec3.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/components/TransparentWall.h"

class CameraController_Hide : public eng::Behaviour {
public:
    glm::vec3 offsetValue{0.0f};
    float smoothSpeed = 0.125f;

    const eng::Ref<eng::CameraComponent>& GetGameCamera() const { return gameCamera; }
    bool Follow() const { return follow_; }
    const eng::Ref<eng::GameObject>& Target() const { return target; }

    void Init(eng::Ref<eng::GameObject> camTarget);
    void Update() override;
    void FixedUpdate() override;

    ENG_REFLECT(CameraController_Hide)

private:
    eng::Ref<eng::CameraComponent> gameCamera;
    eng::Ref<eng::GameObject> target;
    eng::Ref<TransparentWall> currentTransparentWall;
    bool follow_ = false;
};
