/*
 * Keeps a pressed item with the pointer by working in screen space: the press stores the distance
 * from pointer to item, and Update turns pointer plus distance back into a world position while
 * isDragging is set.
 */
#include "game/boxtide/DragMove.h"

#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/boxtide/GameManager_Boxtide.h"

void DragMove::Start() {
    MainCamera = eng::CameraComponent::Main();
    myTrans = eng::Ref<eng::GameObject>(&Owner());
}

void DragMove::OnPointerDown(const eng::PointerEvent&) {
    // A second press during a drag must not measure the offset again.
    if (GameManager_Boxtide::PressesIgnored() || isDragging) return;
    isClicked = true;
    BeginDrag();
    if (DragTutorial && HandObject) HandObject->SetActive(false);
}

void DragMove::BeginDrag() {
    // the item is brought out after the room's camera took over: ask again when the first one is gone
    if (!MainCamera || !MainCamera->IsActiveAndEnabled()) MainCamera = eng::CameraComponent::Main();
    if (!MainCamera) return;
    isDragging = true;
    const glm::vec3 pointer = eng::Input::MousePosition();
    // An item at screen (300, 400) grabbed at (310, 390) gives (-10, 10); with the pointer at
    // (500, 600) Update then aims at (490, 660), lift included.
    offset = MainCamera->WorldToScreenPoint(Owner().Position()) - pointer;
}

void DragMove::EndDrag() { isDragging = false; }

void DragMove::Update() {
    if (!isDragging || !MainCamera) return;
    const glm::vec3 pointer = eng::Input::MousePosition();
    position = {pointer.x, pointer.y, 1.0f};
    newposition = {pointer.x + offset.x, pointer.y + offset.y + kLiftPixels, 1.0f};
    const glm::vec3 target = MainCamera->ScreenToWorldPoint(newposition);
    // From 0.01 s per frame on, the share is 1 and the item lands on the target; at 0.005 s it
    // covers half the gap.
    const float share = std::clamp(eng::Time::DeltaTime() * 100.0f, 0.0f, 1.0f);
    Owner().SetPosition(Owner().Position() + (target - Owner().Position()) * share);
}

void DragMove::OnPointerUp(const eng::PointerEvent&) {
    EndDrag();
    isClicked = false;
}

ENG_REFLECT_IMPL(DragMove, eng::Behaviour,
                 ENG_FIELDS(offset, MainCamera, isDragging, isClicked, position, newposition, myTrans, DragTutorial,
                            HandObject),
                 ENG_METHODS(BeginDrag, EndDrag))
