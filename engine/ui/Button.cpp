// Buttons.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

void Button::RemoveAllHandlers() {
    OnClick.clear();
    Clicked.RemoveAllListeners();
}

// Whether it is interactable is tested once, before both lists, so a bound handler that disables
// the button does not stop the run-time ones of that click.
void Button::Click() {
    if (!IsInteractable()) return;
    InvokeBindings(OnClick, *this, "OnClick");
    Clicked.Invoke(DebugName());
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

ENG_REFLECT_IMPL(Button, eng::Selectable, ENG_FIELDS(OnClick), ENG_METHODS(Click, RemoveAllHandlers))
}  // namespace eng
