// Text in the world that always faces the camera (character captions, prop names). `Height` is
// the font size in world units; `Offset` is added to the object's world position along the world
// axes, so a caption stays above its object however the object turns.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

class WorldLabel : public Component {
public:
    std::string Text;
    float Height = 0.25f;
    Color Colour = Color::White();
    glm::vec3 Offset{0.0f};

    glm::vec3 WorldPosition() const { return Owner().Position() + Offset; }

    ENG_REFLECT(WorldLabel)
};

}  // namespace eng
