// The guided keyboard's stand-alone carrier: the boss's first and last name in two boxes, and
// nothing more than the keyboard hidden when both are complete. No level uses it.
#pragma once

#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"

class EnterYourNameScript : public GuidedKeyboard {
public:
    void Awake() override;

    ENG_REFLECT(EnterYourNameScript)
};
