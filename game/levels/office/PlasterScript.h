// A tape strip of the box-taping level: a slot-drop piece that tracks triggers only while pressed,
// matches any trigger named "BoxTrigger", and is placed on that trigger's first child (moved and
// turned to it), disabling the trigger so that box takes no other strip. `PlasterCorrect` then
// says whether the strip lies on the slot of its own name.
#pragma once

#include "game/levels/office/SlotDropChore.h"

class PlasterScript : public SlotDropChore {
public:
    bool MouseDown = false;
    bool LeftRibbon = false;
    bool RightRibbon = false;     // declared for the scene; nothing reads it
    bool InsideCollider = false;  // declared for the scene; nothing reads it

protected:
    void Pressed() override;
    void Released() override { MouseDown = false; }
    bool TracksTriggers() const override { return MouseDown; }
    bool Matches(const eng::GameObject& trigger) const override { return trigger.Name() == "BoxTrigger"; }
    void Place(eng::GameObject& trigger) override;

    ENG_REFLECT(PlasterScript)
};
