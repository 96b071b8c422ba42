/*
 * A press picks the object to move and stores its screen depth and grab offset, and the drag
 * events that follow reuse them to turn pointer positions into world positions.
 */
#include "game/core/components/MoveObject.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/Reflect.h"

void MoveObject::OnEnable() {
    // The tag is set only on enabling, so switching `canMoveObject` on later does not add it.
    if (canMoveObject) Owner().SetTag("MoveableObstacle");
}

void MoveObject::OnPointerDown(const eng::PointerEvent& event) {
    if (!canMoveObject) return;
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return;
    goToMove = childGO && Owner().Parent() ? Owner().Parent() : &Owner();
    screenPoint = camera->WorldToScreenPoint(goToMove->Position());
    // Keeps the grabbed spot under the pointer: with the object at x 2 and the press at 1.5 the
    // offset is 0.5, so a pointer at 3 asks for 3.5.
    offset = goToMove->Position() - camera->ScreenToWorldPoint({event.position.x, event.position.y, screenPoint.z});
}

void MoveObject::OnDrag(const eng::PointerEvent& event) {
    if (!canMoveObject || !goToMove) return;
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return;
    curPosition = camera->ScreenToWorldPoint({event.position.x, event.position.y, screenPoint.z}) + offset;
    const glm::vec3 at = goToMove->Position();
    if (moveDiagonal) return;
    if (moveX) {
        // A position out of range is dropped, not clamped: with a maximum of 1, a jump from 0.9 to
        // 1.2 leaves the object at 0.9.
        if (distanceXmin <= curPosition.x && curPosition.x <= distanceXmax)
            goToMove->SetPosition({curPosition.x, at.y, 0.0f});
    } else if (moveY) {
        if (distanceYmin <= curPosition.y && curPosition.y <= distanceYmax)
            goToMove->SetPosition({at.x, curPosition.y, 0.0f});
    }
}

ENG_REFLECT_IMPL(MoveObject, eng::Behaviour,
                 ENG_FIELDS(canMoveObject, childGO, goToMove, moveDiagonal, moveX, moveY, distanceXmin, distanceXmax,
                            distanceYmin, distanceYmax, screenPoint, offset, curPosition),
                 ENG_METHODS())
