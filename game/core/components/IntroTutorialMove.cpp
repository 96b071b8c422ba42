/*
 * Covers a fixed share of the remaining way each frame, so steps shrink as the object nears: at 10
 * units away, a 0.02 s frame moves it 0.02 units.
 */
#include "game/core/components/IntroTutorialMove.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void IntroTutorialMove::Update() {
    if (!PlayerObject || MoveIndex >= static_cast<int>(Waypoints.size()) || !Waypoints[MoveIndex]) return;
    const glm::vec3 p = PlayerObject->Position();
    const glm::vec3 aim = Waypoints[MoveIndex]->Position();
    PlayerObject->SetPosition(p + (aim - p) * std::clamp(MoveSpeed * eng::Time::DeltaTime(), 0.0f, 1.0f));
}

ENG_REFLECT_IMPL(IntroTutorialMove, eng::Behaviour, ENG_FIELDS(PlayerObject, Waypoints), ENG_METHODS())
