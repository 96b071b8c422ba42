/*
 * Turns drag events into calls on the walker: the start of a drag calls `WalkClean` and its end
 * calls `Clean`, each only if a walker exists.
 */
#include "game/levels/home_family_quiz/InputScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Reflect.h"
#include "game/levels/home_family_quiz/TopDownCharacterMover.h"

void InputScript::OnBeginDrag(const eng::PointerEvent& event) {
    startPos = lastPos = event.position;
    DoWalk = true;
    if (TopDownCharacterMover::Instance) TopDownCharacterMover::Instance->WalkClean();
}

void InputScript::OnDrag(const eng::PointerEvent& event) {
    diff = event.position - startPos;
    // A drag of (30, 40) gives (0.6, 0.8). A near-zero drag gives a zero vector, since normalizing
    // it would divide by zero.
    InputVector = glm::length(diff) > 0.00001f ? glm::normalize(diff) : glm::vec2(0.0f);
}

void InputScript::OnEndDrag(const eng::PointerEvent&) {
    DoWalk = false;
    if (TopDownCharacterMover::Instance) TopDownCharacterMover::Instance->Clean();
}

ENG_REFLECT_IMPL(InputScript, eng::Behaviour, ENG_FIELDS(isPointerDown), ENG_METHODS())
