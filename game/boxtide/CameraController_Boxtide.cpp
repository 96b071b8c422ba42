/*
 * Eases the camera toward pos plus posOffset, where pos is the settled place and posOffset the
 * sideways swipe still in progress. While the pointer is down, the runner's RayDowntoObjectCamera
 * flag decides whether the screen edges scroll the view or a swipe drags it. Other classes steer
 * the camera by writing pos, posOffset and isCameraStart through the shared instance, and Update
 * then carries out the movement.
 */
#include "game/boxtide/CameraController_Boxtide.h"

#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/boxtide/CurrentLevelInfo.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/UIManager_Boxtide.h"

eng::Ref<CameraController_Boxtide> CameraController_Boxtide::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CameraController_Boxtide::instance = nullptr; });
}  // namespace

void CameraController_Boxtide::Awake() {
    instance = this;
    myTrans = eng::Ref<eng::GameObject>(&Owner());
}

void CameraController_Boxtide::Setup(const CurrentLevelInfo& info) {
    if (gameViewCamera && info.currentLevelInstance)
        gameViewCamera->ClearColour = info.currentLevelInstance->cameraBackgroundColor;
    if (gameViewCamera) gameViewCamera->OrthographicSize = initialCameraSize;
    if (cam2) cam2->OrthographicSize = initialCameraSize;
}

glm::vec3 CameraController_Boxtide::PointerWorld() const {
    const glm::vec3 pointer = eng::Input::MousePosition();
    return gameViewCamera ? gameViewCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}) : glm::vec3(0.0f);
}

// The names run against the numbers: rightSideXclamp is the lower bound and leftSideXclamp the
// upper. With -10 and 10, an x of 12 becomes 10 and -12 becomes -10.
float CameraController_Boxtide::Clamp(float x) const {
    if (x < rightSideXclamp) return rightSideXclamp;
    if (x > leftSideXclamp) return leftSideXclamp;
    return x;
}

void CameraController_Boxtide::Update() {
    if (eng::Input::GetMouseButtonDown(0)) {
        touchStart = PointerWorld();
        eng::Log::Info(eng::Str("posOffset ", posOffset.x, " ", posOffset.y, " ", posOffset.z));
    }
    // Moving the offset into pos leaves their sum unchanged, so the view does not jump on release:
    // pos 2 with offset 3 becomes pos 5 with offset 0.
    if (eng::Input::GetMouseButtonUp(0)) {
        pos.x += posOffset.x;
        posOffset.x = 0.0f;
    }
    if (eng::Input::GetMouseButton(0)) {
        if (tutorialcanStart && UIManager_Boxtide::instance && UIManager_Boxtide::instance->tutorial)
            UIManager_Boxtide::instance->tutorial->Owner().SetActive(false);
        const bool holding = ObjectManager::instance && ObjectManager::instance->currentLevelInfo.RayDowntoObjectCamera;
        if (holding) {
            CameraMovement();
        } else {
            SwipeMove();
        }
        pos.x = Clamp(pos.x);
        posOffset.x = Clamp(posOffset.x);
    }
    const glm::vec3 target = pos + posOffset;
    const glm::vec3 here = Owner().LocalPosition();
    // The share is capped at 1 so a long frame cannot overshoot; at speed 1 a 0.02 s frame covers
    // 2% of the remaining distance.
    Owner().SetLocalPosition(here + (target - here) * std::clamp(eng::Time::DeltaTime() * speed, 0.0f, 1.0f));

    const eng::Pinch pinch = eng::Input::GetPinch();
    if (pinch.active && isPinchValidated) zoom(pinch.Delta() * 0.01f);
}

void CameraController_Boxtide::CameraMovement() {
    if (!isCameraStart || !gameViewCamera) return;
    // Starting from the eased place, not the old target, lets the view rest where it is once the
    // pointer leaves the edge bands, by default the outer 5% of the width on each side.
    pos = Owner().LocalPosition();
    const glm::vec3 pointer = eng::Input::MousePosition();
    const float v = gameViewCamera->ScreenToViewportPoint({pointer.x, pointer.y, 0.0f}).x;
    if (v > 1.0f - percentageOffset) pos.x += autoMoveSpeed;
    if (v < percentageOffset) pos.x -= autoMoveSpeed;
}

void CameraController_Boxtide::SwipeMove() {
    if (!isCameraStart) return;
    const float w = PointerWorld().x;
    // A move of up to swipeOffset leaves the offset as it was. Beyond that, a press at 3 dragged
    // to 1 gives offset 2, so the camera moves against the pointer.
    if (std::abs(touchStart.x - w) > swipeOffset) posOffset.x = touchStart.x - w;
}

void CameraController_Boxtide::zoom(float increment) {
    const eng::CameraComponent* main = eng::CameraComponent::Main();
    auto next = [&] {
        const float size = (main ? main->OrthographicSize : gameViewCamera->OrthographicSize) - increment;
        return std::clamp(size, zoomOutMin, zoomOutMax);
    };
    // The lambda falls back on gameViewCamera when there is no main camera, so it must not be
    // called before this test.
    if (!gameViewCamera) return;
    gameViewCamera->OrthographicSize = next();
    if (cam2) cam2->OrthographicSize = next();
}

void CameraController_Boxtide::MovetoIdlePos() {
    pos.x = 0.0f;
    posOffset.x = 0.0f;
}

ENG_REFLECT_IMPL(CameraController_Boxtide, eng::Behaviour,
                 ENG_FIELDS(autoMoveSpeed, leftSideXclamp, rightSideXclamp, tutorialcanStart, isCameraStart, pos,
                            posOffset, touchStart, isPinchValidated, gameViewCamera, percentageOffset,
                            initialCameraSize, zoomOutMin, zoomOutMax, cam2, speed, swipeOffset),
                 ENG_METHODS(CameraMovement, SwipeMove, zoom, MovetoIdlePos, ZoomingSliderMovement))
