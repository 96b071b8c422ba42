// Toggles.
#include "engine/ui/Toggle.h"

#include "engine/core/Reflect.h"

namespace eng {

void Toggle::ShowCheckmark() {
    // Comparing first keeps the call made every frame from repeating SetActive on an unchanged
    // object.
    if (GameObject* mark = Checkmark.Get(); mark && mark->ActiveSelf() != IsOn) mark->SetActive(IsOn);
}

void Toggle::OnEnable() { ShowCheckmark(); }
// Picks up direct writes to IsOn, which reach the checkmark but not the listeners.
void Toggle::LateUpdate() { ShowCheckmark(); }

void Toggle::SetIsOn(bool on) {
    if (on == IsOn) return;
    IsOn = on;
    ShowCheckmark();
    ValueChanged.Invoke(DebugName(), on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!IsOn);
}

ENG_REFLECT_IMPL(Toggle, eng::Selectable, ENG_FIELDS(IsOn, Checkmark), ENG_METHODS(SetIsOn))
}  // namespace eng
