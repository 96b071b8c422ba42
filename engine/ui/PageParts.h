// Builders for the pages the engine puts up itself (the advert stand-in, the store notice): a
// rectangle placed by its anchors, and a centred label that leaves the pointer to what is below it.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace eng {

class GameObject;
class RectTransform;
class Text;

RectTransform& PlaceRect(GameObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size, glm::vec2 at);
// A child of `parent` named `name`, centred at `at` in a `box`-sized rectangle.
Text& CentredLabel(GameObject& parent, const char* name, const std::string& value, float size, glm::vec2 at,
                   glm::vec2 box, Color colour);

}  // namespace eng
