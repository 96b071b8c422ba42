// Moves an element once through its waypoints at `movementSpeed` world units a second, waiting
// `delayBetweenWaypoints` after each. Each leg runs from where the element is to where the
// waypoint was when the leg began; the element is not snapped onto a waypoint at the end of a leg.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class UIWaypointMovement : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> uiElement;
    std::vector<eng::Ref<eng::GameObject>> waypoints;
    float movementSpeed = 2.0f;
    float delayBetweenWaypoints = 0.5f;

    void Start() override;
    eng::Task MoveAlongCurve();

    ENG_REFLECT(UIWaypointMovement)
};
