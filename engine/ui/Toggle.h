// An on/off switch: a click flips it and tells the run-time listeners the new state; its checkmark
// object shows exactly while it is on. Setting the same state again tells no one.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn = false;
    Ref<GameObject> Checkmark;
    UiEvent<bool> ValueChanged;

    void SetIsOn(bool on);
    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    ENG_REFLECT(Toggle)

private:
    void ShowCheckmark();
};

}  // namespace eng
