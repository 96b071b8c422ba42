// The room's camera rig: it slides sideways along the room by swipe, scrolls by itself while an item
// is held near the left or right edge of the screen, and zooms by pinch within [zoomOutMin,
// zoomOutMax]. Other parts of the room game switch its movement on and off and recentre it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class CameraComponent;
}
struct CurrentLevelInfo;

class CameraController_Boxtide : public eng::Behaviour {
public:
    static eng::Ref<CameraController_Boxtide> instance;

    float autoMoveSpeed = 0.05f;
    float leftSideXclamp = 10.0f;
    float rightSideXclamp = -10.0f;
    bool tutorialcanStart = false;
    bool isCameraStart = true;
    glm::vec3 pos{0.0f};
    glm::vec3 posOffset{0.0f};
    glm::vec3 touchStart{0.0f};
    bool isPinchValidated = true;
    eng::Ref<eng::CameraComponent> gameViewCamera;
    float percentageOffset = 0.05f;
    float initialCameraSize = 17.0f;
    float zoomOutMin = 10.0f;
    float zoomOutMax = 17.0f;
    eng::Ref<eng::GameObject> myTrans;
    eng::Ref<eng::CameraComponent> cam2;
    float speed = 1.0f;
    float swipeOffset = 1.0f;

    void Awake() override;
    void Update() override;

    void Setup(const CurrentLevelInfo& info);
    void CameraMovement();
    void SwipeMove();
    void zoom(float increment);
    void MovetoIdlePos();
    void ZoomingSliderMovement() {}

    ENG_REFLECT(CameraController_Boxtide)

private:
    glm::vec3 PointerWorld() const;
    float Clamp(float x) const;
};
