// The events of the photo level's camera-raising animation: a buzz as the camera comes up, and the
// viewfinder once it is up.
#pragma once

#include "engine/core/Component.h"

class CamAnimDone : public eng::Behaviour {
public:
    void Vibrate();
    void ShowCamUI();

    ENG_REFLECT(CamAnimDone)
};
