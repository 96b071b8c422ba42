// A catchable sleeper of the walk-and-catch level: caught while its sleep effect shows; its
// close-up marker and its speech after the catch.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SleepingEmployee : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Effect, MyCameraAngle, MySpeakText;

    ENG_REFLECT(SleepingEmployee)
};
