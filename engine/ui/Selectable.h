// The base of controls the player works (buttons, toggles, sliders, input fields): the
// interactable flag. A control that is not interactable, or whose component is disabled, ignores
// the pointer; its graphics still catch it, so nothing under it gets the press either.
#pragma once

#include "engine/core/Component.h"

namespace eng {

class Selectable : public Component {
public:
    bool Interactable = true;

    void SetInteractable(bool interactable) { Interactable = interactable; }
    bool IsInteractable() const { return Interactable && IsActiveAndEnabled(); }

    ENG_REFLECT(Selectable)

protected:
    Selectable() = default;
};

}  // namespace eng
