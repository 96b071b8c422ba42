#include "game/levels/office/ToolDragHandle.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "game/levels/office/DragMotion.h"

void ToolDragHandle::OnEnable() {
    if (homeTaken_) return;
    MyInitialPos = Owner().Position();
    homeTaken_ = true;
}

void ToolDragHandle::OnPointerDown(const eng::PointerEvent&) {
    if (Resting()) return;
    distance = dragmotion::CameraDistance(Owner());
    dragging = true;
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
    Pressed();
}

void ToolDragHandle::OnPointerUp(const eng::PointerEvent&) { dragging = false; }

void ToolDragHandle::Update() {
    if (Resting()) return;
    glm::vec3 target = MyInitialPos;
    if (dragging) {
        if (const std::optional<glm::vec3> p = dragmotion::PointerPoint(distance)) target = DragTarget(*p);
    }
    dragmotion::GlideToward(Owner(), target);
}

void ToolDragHandle::OnTriggerEnter(const eng::Contact& other) {
    if (!ObjectPlaced) EnteredObject = other.object;
}

void ToolDragHandle::OnTriggerExit(const eng::Contact&) {
    if (!ObjectPlaced) EnteredObject = nullptr;
}

ENG_REFLECT_IMPL(ToolDragHandle, eng::Behaviour, ENG_FIELDS(xMin, xMax, yMin, yMax, zPos, ObjectPlaced), ENG_METHODS())
