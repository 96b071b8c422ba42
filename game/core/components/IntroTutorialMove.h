// Eases `PlayerObject` towards the first of its `Waypoints` every frame by a tenth of a second's
// share (0.1 x frame time) of the remaining way: a slow approach. `MoveIndex` never changes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class IntroTutorialMove : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> PlayerObject;
    std::vector<eng::Ref<eng::GameObject>> Waypoints;

    void Update() override;

    ENG_REFLECT(IntroTutorialMove)

private:
    float MoveSpeed = 0.1f;
    int MoveIndex = 0;
};
