// The safe's dial: a press anywhere on the screen grabs it, horizontal pointer movement turns it
// (-0.4 degrees a pixel) and the release snaps it to the number its pointer entered last, which the
// safe level then checks against its combination.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class RotateWithSwipe : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> RotatorObject;
    float _sensitivity = 0.4f;  // degrees per pixel
    glm::vec3 _mouseReference{0.0f};
    glm::vec3 _mouseOffset{0.0f};
    glm::vec3 _rotation{0.0f};
    bool _isRotating = false;
    std::vector<int> PositionsNum;  // per sector number, the dial's z angle that puts it under the pointer

    void Start() override;
    void Update() override;

    ENG_REFLECT(RotateWithSwipe)

private:
    void Release();
};
