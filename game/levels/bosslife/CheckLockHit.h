// One numbered sector of the safe's dial: the dial's pointer ("MainHit") entering it makes its
// number the one the dial is on. Leaving it changes nothing, so between sectors the last one holds.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

class CheckLockHit : public eng::Behaviour, public eng::ContactListener {
public:
    int MyIndex = 0;  // the sector's number

    void OnTriggerEnter(const eng::Contact& other) override;

    ENG_REFLECT(CheckLockHit)
};
