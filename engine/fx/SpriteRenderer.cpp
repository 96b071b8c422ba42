// The reflection tables of SpriteRenderer.h.
#include "engine/fx/SpriteRenderer.h"

#include "engine/core/Reflect.h"

namespace eng {
ENG_REFLECT_IMPL(SpriteRenderer, eng::Component, ENG_FIELDS(Sprite, Colour, SortingOrder), ENG_METHODS())
}  // namespace eng
