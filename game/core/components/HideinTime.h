// Hides its object's mesh `time` whole seconds after each activation; the object stays active.
#pragma once

#include "engine/core/Component.h"

class HideinTime : public eng::Behaviour {
public:
    int time = 0;

    void OnEnable() override;
    void HideNow();

    ENG_REFLECT(HideinTime)
};
