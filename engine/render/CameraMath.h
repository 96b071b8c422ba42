// Camera matrices and conversions between world, screen and rays. Screen points are window pixels
// with the origin at the bottom left and y up; a screen z is the distance along the camera's forward
// axis. Limits: the screen size is the drawable size in pixels; a point behind a perspective camera
// projects mirrored with a negative z, so callers test z > 0 before trusting x and y.
#pragma once

#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// The camera's viewport in pixels: x, y, width, height.
glm::vec4 ViewportPixels(const Camera& camera, glm::vec2 screenSize);
float ViewportAspect(const Camera& camera, glm::vec2 screenSize);

glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);
glm::mat4 ViewProjection(const Camera& camera, glm::vec2 screenSize);

glm::vec3 WorldToScreen(const Camera& camera, glm::vec2 screenSize, glm::vec3 world);
glm::vec3 ScreenToWorld(const Camera& camera, glm::vec2 screenSize, glm::vec3 screen);
// A ray from the near plane through the screen point.
Ray ScreenToRay(const Camera& camera, glm::vec2 screenSize, glm::vec2 screen);

}  // namespace eng
