// The invisible trigger of the developer menu: the tenth tap within 3 s of the first opens it.
// The count starts at 0 whenever the trigger's object becomes active.
#pragma once

#include "engine/core/Component.h"

class DebugMenuActivator : public eng::Behaviour {
public:
    static constexpr int maxCount = 10;
    int tapCount = 0;

    void OnEnable() override;
    void OnTap();
    void ResetCount();

    ENG_REFLECT(DebugMenuActivator)
};
