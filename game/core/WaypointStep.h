// The two steps of a hold-to-run walk along waypoints (the intro's and the walk into the office):
// a mover taken toward its waypoint without passing it while its angles ease to the waypoint's
// yaw, and a camera easing onto the pose it follows. Angles ease as plain numbers, with no wrap
// to the shorter arc: a turn past 180 degrees goes the long way.
#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

namespace waypointstep {

// Moves `mover` toward `target` by `step` (never past it); its Euler angles go toward
// (0, `yaw`, 0) by 2 x `dt`, clamped to [0, 1].
inline void StepToward(eng::GameObject& mover, const glm::vec3& target, float step, float yaw, float dt) {
    const glm::vec3 from = mover.Position();
    const glm::vec3 delta = target - from;
    const float length = glm::length(delta);
    mover.SetPosition(length <= step || length == 0.0f ? target : from + delta / length * step);
    mover.SetEuler(glm::mix(mover.Euler(), glm::vec3(0.0f, yaw, 0.0f), std::clamp(2.0f * dt, 0.0f, 1.0f)));
}

// The camera's position and Euler angles go toward `focus`'s by 5 x `dt`, clamped to [0, 1].
inline void Follow(eng::GameObject& camera, const eng::GameObject& focus, float dt) {
    const float weight = std::clamp(5.0f * dt, 0.0f, 1.0f);
    camera.SetPosition(glm::mix(camera.Position(), focus.Position(), weight));
    camera.SetEuler(glm::mix(camera.Euler(), focus.Euler(), weight));
}

}  // namespace waypointstep
