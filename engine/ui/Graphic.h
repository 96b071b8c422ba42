// The base of what an interface element draws (images, texts): a colour with alpha and whether it
// catches the pointer. An element with no graphic catching the pointer is invisible to pointer
// events, so a full-screen fade can block the pointer or let it through. Adds a RectTransform to
// its object when it has none.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class Graphic : public Component {
public:
    Color Colour = Color::White();
    bool RaycastTarget = true;

    void Awake() override;

    ENG_REFLECT(Graphic)

protected:
    Graphic() = default;
};

}  // namespace eng
