/*
 * Keeps the state of a drag between press and release, and leaves the movement to derived classes,
 * which add their own steps through Pressed and Released.
 */
#include "game/levels/office/PointerDragHandle.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "game/levels/office/DragMotion.h"

void PointerDragHandle::OnEnable() {
    // Enabling can happen again after a drag; without the flag, home would become wherever the
    // object then stood.
    if (homeTaken_) return;
    MyInitialPos = Owner().Position();
    homeTaken_ = true;
}

void PointerDragHandle::OnPointerDown(const eng::PointerEvent&) {
    if (Resting()) return;
    // Taken afresh at each accepted press, since the object may have moved since the last one.
    distance = dragmotion::CameraDistance(Owner());
    dragging = true;
    PressFeedback();
    Pressed();
}

void PointerDragHandle::PressFeedback() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

void PointerDragHandle::OnPointerUp(const eng::PointerEvent&) {
    dragging = false;
    // Runs even when the press was refused, so an override must not assume that Pressed came
    // before it.
    Released();
}

void PointerDragHandle::OnTriggerEnter(const eng::Contact& other) {
    if (!ObjectPlaced && TracksTriggers()) EnteredObject = other.object;
}

void PointerDragHandle::OnTriggerExit(const eng::Contact&) {
    if (!ObjectPlaced && TracksTriggers()) EnteredObject = nullptr;
}

ENG_REFLECT_IMPL(PointerDragHandle, eng::Behaviour, ENG_FIELDS(ObjectPlaced), ENG_METHODS())
