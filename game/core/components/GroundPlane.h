// A horizontal plane (normal straight up) at a height, met by the main camera's ray through a
// screen point: the drag components' ground.
#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct GroundPlane {
    float height = 0.0f;

    // Where the main camera's ray through `screen` meets the plane in front of the camera; none
    // without a main camera or when the ray runs parallel to the plane or away from it.
    std::optional<glm::vec3> UnderPointer(glm::vec2 screen, float* distance = nullptr) const;
};
