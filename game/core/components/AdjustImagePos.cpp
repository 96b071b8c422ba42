/*
 * Projects a scene object's position through the main camera and moves the element there, with
 * both hooks sharing the static `PlaceOver`. The position is read once per call, so the element
 * doesn't follow an object that moves later.
 */
#include "game/core/components/AdjustImagePos.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/Reflect.h"

void AdjustImagePos::PlaceOver(eng::GameObject& element, const eng::Ref<eng::GameObject>& object) {
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera || !object) return;
    element.SetPosition(camera->WorldToScreenPoint(object->Position()));
}

void AdjustImagePos::Start() { PlaceOver(Owner(), MyObject); }

void AdjustImagePos::OnEnable() { PlaceOver(Owner(), MyObject); }

ENG_REFLECT_IMPL(AdjustImagePos, eng::Behaviour, ENG_FIELDS(MyObject), ENG_METHODS())
