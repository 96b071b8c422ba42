// Interface texts.
#include "engine/ui/Text.h"

#include "engine/core/Reflect.h"

namespace eng {

namespace {
// Initialising this constant registers the names; the numbers must match the enumerators' values.
const bool kAlignNames = RegisterEnumNames<HAlign>("HAlign", {{"Left", 0}, {"Centre", 1}, {"Right", 2}}) &&
                         RegisterEnumNames<VAlign>("VAlign", {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}});
}  // namespace

// The body runs after the Graphic constructor, so these two values replace the base's own.
Text::Text() {
    Colour = Color::Black();
    RaycastTarget = false;
}

ENG_REFLECT_IMPL(Text, eng::Graphic, ENG_FIELDS(Value, FontSize, Bold, HorizontalAlign, VerticalAlign, Wrap),
                 ENG_METHODS(SetText))
}  // namespace eng
