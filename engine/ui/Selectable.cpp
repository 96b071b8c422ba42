// The reflection tables of Selectable.h.
#include "engine/ui/Selectable.h"

#include "engine/core/Reflect.h"

namespace eng {
ENG_REFLECT_IMPL(Selectable, eng::Component, ENG_FIELDS(Interactable), ENG_METHODS(SetInteractable))
}  // namespace eng
