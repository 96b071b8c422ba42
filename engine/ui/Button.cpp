// Buttons.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace eng {

void Button::RemoveAllHandlers() {
    OnClick.clear();
    Clicked.RemoveAllListeners();
}

void Button::Click() {
    if (!IsInteractable()) return;
    InvokeBindings(OnClick, *this, "OnClick");
    Clicked.Invoke(DebugName());
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace eng
