/*
 * Drags a rope's end node with the pointer by moving it through screen space and back each frame.
 */
#include "game/levels/home_family_quiz/GraphNode.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

void GraphNode::Update() {
    if (!EnddPoint) return;
    const eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return;
    // The Z of the screen point carries the depth; replacing only X and Y keeps the node's
    // distance from the camera.
    glm::vec3 screen = camera->WorldToScreenPoint(Owner().Position());
    const glm::vec3 pointer = eng::Input::MousePosition();
    screen.x = pointer.x;
    screen.y = pointer.y;
    Owner().SetPosition(camera->ScreenToWorldPoint(screen));
}

void GraphNode::OnPointerExit(const eng::PointerEvent&) { Owner().SetHasChanged(false); }

ENG_REFLECT_IMPL(GraphNode, eng::Behaviour, ENG_FIELDS(EnddPoint), ENG_METHODS())
