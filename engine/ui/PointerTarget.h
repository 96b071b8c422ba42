// Where to put the pointer to press an object, for the scripted driver and tests: the centre of
// an interface element's rectangle, or else the object's position seen through the main camera.
// Nothing when the object is neither, or is behind the camera.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace eng {

class GameObject;

class PointerTarget {
public:
    static std::optional<glm::vec2> ScreenPoint(GameObject& object);
};

}  // namespace eng
