// A sandwich ingredient: a slot-drop piece that matches the trigger bearing its own name (tracked
// whether or not it is dragged) and is placed on the stack's next slot marker, counting down the
// wanted number of its kind `Index` (1-based; a surplus goes below zero).
#pragma once

#include "game/levels/office/SlotDropChore.h"

class DragObject_Sandwitch : public SlotDropChore {
public:
    eng::Ref<eng::GameObject> ActivateObject;
    int Index = 1;

protected:
    void Pressed() override;
    void Released() override;
    bool Matches(const eng::GameObject& trigger) const override;
    void Place(eng::GameObject& trigger) override;

    ENG_REFLECT(DragObject_Sandwitch)
};
