// The turntable under the car: while a finger is on the screen during painting it turns about its
// own up axis by `rotSpeed` degrees a frame (times the camera's right vector's sum), one way while
// the gun is right of the centre line and the other way left of it. The amount is per frame, so the
// table turns faster at a higher frame rate.
#pragma once

#include "engine/core/Component.h"

class StageController1 : public eng::Behaviour {
public:
    float rotSpeed = 1.0f;
    float Direction = 1.0f;

    void Update() override;
    void StageRotate3();

    ENG_REFLECT(StageController1)
};
