// The reflection tables of WorldLabel.h.
#include "engine/fx/WorldLabel.h"

#include "engine/core/Reflect.h"

namespace eng {
ENG_REFLECT_IMPL(WorldLabel, eng::Component, ENG_FIELDS(Text, Height, Colour, Offset), ENG_METHODS())
}  // namespace eng
