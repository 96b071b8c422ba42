// A sprite in the world: a texture (a path under content, may be empty for a plain colour) on a
// unit quad facing -z, sized by the object's scale, tinted by `Colour`. Higher `SortingOrder`
// draws later among transparent things.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    std::string Sprite;
    Color Colour = Color::White();
    int SortingOrder = 0;

    ENG_REFLECT(SpriteRenderer)
};

}  // namespace eng
