// The scene's inert `PanZoom` (not the drag reporter of the interface): it accepts its settings,
// notes the world point of each press through `cam1`, and never moves or zooms the camera.
// `MoveToArea`, `MoveToTrivia` and `zoom` do nothing.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PanZoom : public eng::Behaviour {
public:
    float speed = 0.0f;
    float zoomOutMin = 1.0f;
    float zoomOutMax = 8.0f;
    glm::vec2 xPos{0.0f};
    glm::vec2 zPos{0.0f};
    eng::Ref<eng::CameraComponent> cam1;
    std::vector<eng::Ref<eng::GameObject>> areaPoints;
    std::vector<eng::Ref<eng::GameObject>> triviaPoints;

    void Start() override;
    void Update() override;
    void MoveToArea(int area) { (void)area; }
    void MoveToTrivia(int area) { (void)area; }
    void zoom(float increment) { (void)increment; }

    glm::vec3 TouchStart() const { return touchStart; }

    ENG_REFLECT(PanZoom)

private:
    glm::vec3 touchStart{0.0f};
    eng::Ref<eng::GameObject> CamT;
};
