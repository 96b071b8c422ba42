/*
 * Runs one line at a time through press, hold and release. `line` refers to the line being drawn
 * and is empty between strokes; `currLines` rises on release and numbers the next object.
 */
#include "game/core/components/LineScript.h"

#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

glm::vec3 LineScript::PointerWorldPoint() {
    const glm::vec3 pointer = eng::Input::MousePosition();
    // Without a main camera the last converted point is returned again.
    if (eng::CameraComponent* camera = eng::CameraComponent::Main()) mousePos = camera->ScreenToWorldPoint(pointer);
    mousePos.z = 0.0f;
    return mousePos;
}

void LineScript::createLine() {
    eng::GameObject* object = eng::GameObject::Create("Line" + std::to_string(currLines));
    line = object->AddComponent<eng::LineRenderer>();
    // The colour is taken when the line is created, so finished lines don't get a later change of
    // `material`.
    if (material) line->Colour = material->Colour;
    line->SetPositionCount(2);
    line->Width = 0.15f;
    line->UseWorldSpace = false;
    line->CapVertices = 50;
}

void LineScript::Update() {
    if (eng::Input::GetMouseButtonDown(0)) {
        // A line still in progress is restarted at the new point instead of adding a second one.
        if (!line) createLine();
        const glm::vec3 at = PointerWorldPoint();
        line->SetPosition(0, at);
        line->SetPosition(1, at);
    } else if (eng::Input::GetMouseButtonUp(0) && line) {
        line->SetPosition(1, PointerWorldPoint());
        // Letting go of the reference leaves the object in the scene and makes the next press
        // create a new one.
        line.Reset();
        ++currLines;
    } else if (eng::Input::GetMouseButton(0) && line) {
        line->SetPosition(1, PointerWorldPoint());
    }
}

ENG_REFLECT_IMPL(LineScript, eng::Behaviour, ENG_FIELDS(material), ENG_METHODS())
