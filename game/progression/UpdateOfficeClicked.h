// The tap target of one office area in the office-upgrade view: a press over its collider (after
// an interstitial unless the view skips them) flies the view's camera to the area and opens the
// area's item panel. `Index` is the area, 1 to 6.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class UpdateOfficeClicked : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    int Index = 1;

    void OnPointerDown(const eng::PointerEvent& event) override;
    void ShowArea();

    ENG_REFLECT(UpdateOfficeClicked)
};
