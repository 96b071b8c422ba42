// The camera as a scene component: projection settings that content sets, turned each frame into
// the renderer's Camera from its object's world pose, and the conversions the game uses between
// world, screen and viewport points. Screen points are window pixels (origin bottom left, y up)
// of the current Screen size; a screen z is the distance along the camera's forward axis.
// Main() is the active camera flagged IsMain; with several, the one drawn last (highest depth,
// then the latest made). Limits: a camera's object scale is ignored; a point behind a perspective
// camera comes out of WorldToScreenPoint with a negative z.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"

namespace eng {

class CameraComponent : public Component {
public:
    bool Orthographic = false;
    float FieldOfView = 60.0f;      // vertical, degrees
    float OrthographicSize = 5.0f;  // half the view height, world units
    float NearPlane = 0.3f;
    float FarPlane = 1000.0f;
    glm::vec4 Viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as 0..1 of the screen
    float Depth = 0.0f;
    eng::ClearMode ClearMode = eng::ClearMode::Colour;
    Color ClearColour{0.19f, 0.30f, 0.47f, 1.0f};
    bool IsMain = false;

    void OnEnable() override;
    void OnDisable() override;

    // The render data for this frame: settings plus the object's world position and rotation.
    Camera ToCamera() const;

    static CameraComponent* Main();
    // Active and enabled cameras in drawing order: increasing depth, ties in the order they were made.
    static std::vector<CameraComponent*> AllActive();

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;  // z: distance in front of the camera
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // Viewport points: 0..1 across the camera's viewport, z as for screen points.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

    static glm::vec2 ScreenSize();

    ENG_REFLECT(CameraComponent)
};

}  // namespace eng
