// A button: a click (press and release on it) runs the handlers bound in content, in the order
// they are listed, then the ones added at run time, in the order added. Nothing happens while it
// is not interactable or its component is disabled. A click plays no sound by itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/EventBinding.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    std::vector<EventBinding> OnClick;
    UiEvent<> Clicked;  // run-time handlers

    // Removes every handler, bound and run-time: for code that rebinds a button.
    void RemoveAllHandlers();
    // Runs the handlers as a click would, if the button is interactable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

    ENG_REFLECT(Button)
};

}  // namespace eng
