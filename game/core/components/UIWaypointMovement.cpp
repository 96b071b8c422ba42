/*
 * Runs one coroutine from Start that interpolates the element along a straight leg per waypoint,
 * by elapsed frame time over the leg's duration.
 */
#include "game/core/components/UIWaypointMovement.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

void UIWaypointMovement::Start() { StartSequence(MoveAlongCurve()); }

eng::Task UIWaypointMovement::MoveAlongCurve() {
    // A speed of zero or less would leave the element standing for ever mid-leg.
    if (!(movementSpeed > 0.0f)) {
        eng::Log::Error(eng::Str(Owner().Path(), ": UIWaypointMovement's movementSpeed is ", movementSpeed,
                                 "; set a speed above 0"));
        co_return;
    }
    for (size_t i = 0; i < waypoints.size(); ++i) {
        // A missing element or waypoint ends the whole run, not just this leg.
        if (!uiElement || !waypoints[i]) co_return;
        const glm::vec3 start = uiElement->Position();
        const glm::vec3 target = waypoints[i]->Position();
        // Six units at speed 2 take 3 seconds. A leg of zero length takes 0, so the loop is
        // skipped and only the delay remains.
        const float legTime = glm::length(target - start) / movementSpeed;
        float elapsed = 0.0f;
        while (elapsed < legTime) {
            // Checked again each frame because the element may go away while the sequence is
            // suspended.
            if (!uiElement) co_return;
            uiElement->SetPosition(start + (target - start) * std::clamp(elapsed / legTime, 0.0f, 1.0f));
            elapsed += eng::Time::DeltaTime();
            co_await eng::NextFrame();
        }
        co_await eng::Wait(delayBetweenWaypoints);
    }
}

ENG_REFLECT_IMPL(UIWaypointMovement, eng::Behaviour,
                 ENG_FIELDS(uiElement, waypoints, movementSpeed, delayBetweenWaypoints), ENG_METHODS(MoveAlongCurve))
