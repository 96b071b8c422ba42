// Turns its object by finger drags: yaw follows the horizontal pointer axis without limit, pitch
// the vertical one within `minY` .. `maxY`, and the object's local angles ease towards them at
// 0.5 x frame time a frame, angle number by angle number (no wrap-around). Nothing changes, the
// easing included, while no finger moves. `minX` and `maxX` are scene values nothing reads.
#pragma once

#include "engine/core/Component.h"

class rotateShark : public eng::Behaviour {
public:
    float minX = -360.0f;
    float maxX = 360.0f;
    float minY = -45.0f;
    float maxY = 45.0f;
    float sensX = 100.0f;
    float sensY = 100.0f;

    void Update() override;

    ENG_REFLECT(rotateShark)

private:
    float rotationX = 0.0f;
    float rotationY = 0.0f;
};
