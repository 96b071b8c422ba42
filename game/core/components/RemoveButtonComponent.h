// Makes one press of an interface button final and pops the game manager's good or bad emoji on
// it. A press counts only when the pointer has not left the button since the last release, and
// only the first counted press does anything: 0.025 s later the button stops reacting and, unless
// this is a prank level, the emoji shows where the button is.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class RemoveButtonComponent : public eng::Behaviour, public eng::IPointerExitHandler, public eng::IPointerUpHandler {
public:
    bool GoodEmojie = true;
    bool PrankLevel = false;

    void OnPointerExit(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void RemoveBtn();

    ENG_REFLECT(RemoveButtonComponent)

private:
    bool ReleasedOutside = false;
    bool ButtonClicked = false;
};
