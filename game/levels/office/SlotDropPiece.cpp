/*
 * Drives a draggable piece from press to placement. The pointer and trigger callbacks just record
 * state (`dragging`, `distance`, `EnteredObject`), and Update acts on it a frame at a time, so a
 * drop is decided there and not in OnPointerUp. Derived classes supply the match test and the
 * placing.
 */
#include "game/levels/office/SlotDropPiece.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "game/levels/office/DragMotion.h"

void SlotDropPiece::OnEnable() {
    // Home is taken on the first enable alone; enabling the piece again while it is away must not
    // make that spot its home.
    if (homeTaken_) return;
    MyInitialPos = Owner().Position();
    homeTaken_ = true;
}

void SlotDropPiece::OnPointerDown(const eng::PointerEvent&) {
    if (ObjectPlaced) return;
    distance = dragmotion::CameraDistance(Owner());
    dragging = true;
    Pressed();
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

void SlotDropPiece::OnPointerUp(const eng::PointerEvent&) {
    dragging = false;
    Released();
}

void SlotDropPiece::OnTriggerEnter(const eng::Contact& other) {
    if (!ObjectPlaced && TracksTriggers()) EnteredObject = other.object;
}

void SlotDropPiece::OnTriggerExit(const eng::Contact&) {
    if (!ObjectPlaced && TracksTriggers()) EnteredObject = nullptr;
}

void SlotDropPiece::Update() {
    if (ObjectPlaced) return;
    glm::vec3 target = MyInitialPos;
    if (dragging) {
        if (const std::optional<glm::vec3> p = dragmotion::PointerPoint(distance)) {
            xPos = std::clamp(p->x, xMin, xMax);
            zPos = std::clamp(p->z, zMin, zMax);
            target = {xPos, yPos, zPos};
        }
    } else if (EnteredObject && Matches(*EnteredObject)) {
        Place(*EnteredObject);
        return;
    }
    dragmotion::GlideToward(Owner(), target);
}

ENG_REFLECT_IMPL(SlotDropPiece, eng::Behaviour, ENG_FIELDS(xMin, xMax, zMin, zMax, yPos), ENG_METHODS())
