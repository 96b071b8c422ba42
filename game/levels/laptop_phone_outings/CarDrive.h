// What the two road drives share (the car drive level and the drunk night's steered drive): the
// steering switched on and the follower's distance tweened along the road, then at the road's end
// the view left where it is, the steering off and the car rolling on by itself until 5 s later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/path/PathFollower.h"

namespace cardrive {

// Enables the follower's `CarController` and tweens its distance from 0 to `share` of the road
// over `seconds`; `owner`'s `onDone` runs at the end.
void Drive(eng::Component& owner, const eng::Ref<eng::PathFollower>& follower, float share, float seconds,
           const char* onDone);
// The road's end: `camera`'s brain removed, the steering off, the follower rolling on and disabled
// 5 s later.
void RollOn(eng::Component& owner, const eng::Ref<eng::GameObject>& camera,
            const eng::Ref<eng::PathFollower>& follower);

}  // namespace cardrive
