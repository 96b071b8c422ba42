// Graphics: every one sits on a rectangle.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() { RectTransform::Of(Owner()); }

ENG_REFLECT_IMPL(Graphic, eng::Component, ENG_FIELDS(Colour, RaycastTarget), ENG_METHODS())
}  // namespace eng
