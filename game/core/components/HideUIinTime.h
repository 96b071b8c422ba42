// Deactivates its object `time` seconds after each activation.
#pragma once

#include "engine/core/Component.h"

class HideUIinTime : public eng::Behaviour {
public:
    float time = 0.0f;

    void OnEnable() override;
    void HideNow();

    ENG_REFLECT(HideUIinTime)
};
