// Graphics: every one sits on a rectangle.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() { RectTransform::Of(Owner()); }

}  // namespace eng
