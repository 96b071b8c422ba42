// Cameras as plain data: projection, pose, viewport, clear and draw order. Conventions match the
// engine core: left-handed, x right, y up, z forward; a camera looks along its own +z.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

enum class ProjectionKind { Perspective, Orthographic };
enum class ClearMode { Colour, DepthOnly, Nothing };

struct Camera {
    ProjectionKind projection = ProjectionKind::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height, world units
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as 0..1 of the screen, from bottom left
    ClearMode clear = ClearMode::Colour;
    glm::vec4 clearColour{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;  // cameras draw in increasing depth; ties keep list order
};

}  // namespace eng
