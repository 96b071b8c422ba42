// Turns `target` (usually a camera) by dragging, within angle limits: while the pointer is held
// (not on the frame the press begins) the target's local yaw changes by `speed` x the horizontal
// pointer movement over the screen height, and with `vertical` its pitch by the vertical movement,
// each kept inside its window (`clampAngleHorizontal`, `clampAngleForVertical`: minimum and
// maximum degrees). Levels switch it on and off through its enabled flag; enabling it re-reads the
// target's angles.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class RotateCamWithSwipeClamp : public eng::Behaviour {
public:
    float speed = 1.0f;
    eng::Ref<eng::GameObject> target;
    bool horizontal = false;
    bool vertical = false;
    glm::vec2 clampAngleHorizontal{0.0f};
    glm::vec2 clampAngleForVertical{0.0f};

    void OnEnable() override;
    void Update() override;

    // `angle` kept inside [min, max] shifted by whole turns to lie around it, so limits of -60 .. 60
    // hold angles read as 300.
    static float ClampAngle(float angle, float min, float max);

    ENG_REFLECT(RotateCamWithSwipeClamp)

private:
    glm::vec3 _rotation{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 previousPos{0.0f};
};
