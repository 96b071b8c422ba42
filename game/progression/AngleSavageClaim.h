// The angel/savage claim page. For now only the pending reward, which the game manager clears at
// every scene start; the claim-page work fills the page.
#pragma once

#include "engine/core/Component.h"

class AngleSavageClaim : public eng::Behaviour {
public:
    // The reward of a full meter: 0 none pending, 1 ring, 2 horns, 3 angel outfit, 4 devil outfit,
    // 5 angel-meter cash, 6 savage-meter cash. Survives scene reloads.
    static int ShowAngleDevilIndex;

    ENG_REFLECT(AngleSavageClaim)
};
