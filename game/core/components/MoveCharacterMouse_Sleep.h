// The walk-and-catch level's copy of the drag steering: gated by that level's `JoystickActivated`,
// keeping its drag flag in the level (a catch ends a drag in progress), and hiding the level's
// steering hint at each press.
#pragma once

#include "game/core/components/MoveCharacterMouse.h"

class MoveCharacterMouse_Sleep : public MoveCharacterMouse {
public:
    ENG_REFLECT(MoveCharacterMouse_Sleep)

protected:
    bool Gated() const override;
    bool& Rotating() override;
    void Pressed() override;
};
