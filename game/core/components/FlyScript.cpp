/*
 * Steps an object along a list of points: `Movement` advances it each frame and, on arrival,
 * raises `Count` and lets `randoming` pick the next target.
 */
#include "game/core/components/FlyScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void FlyScript::Start() { randoming(); }

void FlyScript::Update() { Movement(); }

void FlyScript::randoming() {
    // Past the last child `currentTarget` is left as it is, which holds the object at the final
    // point.
    if (movePoints && Count < movePoints->ChildCount()) currentTarget = movePoints->Child(Count);
}

void FlyScript::Movement() {
    if (!currentTarget) return;
    eng::GameObject& self = Owner();
    const glm::vec3 target = currentTarget->Position();
    self.SetPosition(eng::MoveTowards(self.Position(), target, speed * eng::Time::DeltaTime()));
    const glm::vec3 here = self.Position();
    // Being 0.2 off in x and 0.3 off in y is about 0.36, so the point counts as reached.
    if (glm::length(glm::vec2(here.x - target.x, here.y - target.y)) <= 0.5f) {
        ++Count;
        randoming();
    }
}

ENG_REFLECT_IMPL(FlyScript, eng::Behaviour, ENG_FIELDS(movePoints, speed), ENG_METHODS(randoming, Movement))
