#include "game/levels/office/ToolDragHandle.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"

void ToolDragHandle::OnEnable() {
    if (homeTaken_) return;
    MyInitialPos = Owner().Position();
    homeTaken_ = true;
}

void ToolDragHandle::OnPointerDown(const eng::PointerEvent&) {
    if (Resting()) return;
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (camera) distance = glm::distance(Owner().Position(), camera->Owner().Position());
    dragging = true;
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    Pressed();
}

void ToolDragHandle::OnPointerUp(const eng::PointerEvent&) { dragging = false; }

void ToolDragHandle::Update() {
    if (Resting()) return;
    glm::vec3 target = MyInitialPos;
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (dragging && camera) {
        const eng::Ray ray = camera->ScreenPointToRay(glm::vec2(eng::Input::MousePosition()));
        target = DragTarget(ray.origin + ray.direction * distance);
    }
    const glm::vec3 position = Owner().Position();
    const float t = std::clamp(10.0f * static_cast<float>(eng::Time::DeltaTime()), 0.0f, 1.0f);
    Owner().SetPosition(position + (target - position) * t);
}

void ToolDragHandle::OnTriggerEnter(const eng::Contact& other) {
    if (!ObjectPlaced) EnteredObject = other.object;
}

void ToolDragHandle::OnTriggerExit(const eng::Contact&) {
    if (!ObjectPlaced) EnteredObject = nullptr;
}

ENG_REFLECT_IMPL(ToolDragHandle, eng::Behaviour, ENG_FIELDS(xMin, xMax, yMin, yMax, zPos, ObjectPlaced), ENG_METHODS())
