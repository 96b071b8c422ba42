/*
 * Turns the office view by swipe or by a slow idle spin. Start chooses between the direct entry
 * and the ordinary one; Update then does its work only while the office controller's AccessCamera
 * is set. _isRotating means a press is held, and RotateContinue permits the idle spin, which
 * ActivateRotate gives back by a delayed call.
 */
#include "game/progression/RotateCamWithSwipe.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"
#include "game/core/UpdateOfficeController.h"

void RotateCamWithSwipe::OnEnable() {
    _isRotating = false;
    RotateContinue = true;
}

void RotateCamWithSwipe::Start() {
    _sensitivity = 0.1f;
    _rotation = glm::vec3(0.0f);
    if (GameManager::Instance) uirefs::SetActive(GameManager::Instance->PlayerParentReff, false);
    UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
    if (!office) {
        eng::Log::Warning(
            "RotateCamWithSwipe: no UpdateOfficeController in the scene; the view's buttons stay as they are");
        return;
    }
    if (GameManager::ShowDirectUpgrade) {
        eng::Tween::RotateTo(office->CameraRef, eng::Axis::Y, kDirectEntryYaw, 0.5f).SetEase(eng::Ease::Linear);
        office->HideShowButtons(0);
        // Cleared once used, since Update stops short of turning the rig while it is set.
        GameManager::ShowDirectUpgrade = false;
        office->AccessCamera = false;
    } else {
        office->HideShowButtons(1);
    }
}

void RotateCamWithSwipe::Update() {
    UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
    if (!office || !office->AccessCamera) return;
    const glm::vec3 pointer = eng::Input::MousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
        _isRotating = true;
        RotateContinue = false;
        // Drops the call left from an earlier release. Released at 0 s, pressed at 0.5 s and
        // released again at 0.8 s, the spin would otherwise resume at 1.0 s instead of 1.8 s.
        CancelInvoke("ActivateRotate");
        _mouseReference = pointer;
        uirefs::SetActive(office->TutorialSwipe, false);
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        _isRotating = false;
        Invoke("ActivateRotate", 1.0f);
    }
    if (GameManager::ShowDirectUpgrade) return;
    if (_isRotating) {
        _mouseOffset = pointer - _mouseReference;
        // Both axes add to one yaw: a move of 30 across and 10 up turns the rig by -(30 + 10) ×
        // 0.1 = -4 degrees.
        const float yaw = -(_mouseOffset.x + _mouseOffset.y) * _sensitivity;
        Owner().Rotate({0.0f, yaw, 0.0f});
        // Moved up each frame, so the offset is the last frame's movement and a pointer held still
        // turns nothing.
        _mouseReference = pointer;
    } else if (RotateContinue) {
        Owner().Rotate({0.0f, kIdleDegreesPerFrame, 0.0f});
    }
}

void RotateCamWithSwipe::ActivateRotate() { RotateContinue = true; }

ENG_REFLECT_IMPL(RotateCamWithSwipe, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(ActivateRotate))
