// An interface text: UTF-8, plain (no markup), in the element's rectangle, with a font size in
// canvas units, regular or bold, horizontal and vertical alignment, wrapping at spaces, and a
// colour. It does not catch the pointer unless asked (a button's label leaves the press to the
// button's image). Limits: text that does not fit overflows the rectangle; no auto-sizing.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    std::string Value;
    float FontSize = 40.0f;
    bool Bold = false;
    HAlign HorizontalAlign = HAlign::Left;
    VAlign VerticalAlign = VAlign::Top;
    bool Wrap = true;

    Text();
    void SetText(std::string value) { Value = std::move(value); }

    ENG_REFLECT(Text)
};

}  // namespace eng
