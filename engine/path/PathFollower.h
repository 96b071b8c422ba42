// Carries its object along a BezierPath: every late step it puts the object at the path's point
// at `distanceTravelled` (past the ends as `endOfPath` says) and, with `rotationEnable`, turns it to
// face along the path, kept upright. With `autoStart` it first adds `speed` x frame time to the
// distance; otherwise the distance is whatever code or a tween last set. Disabling the follower
// stops it where it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/path/BezierPath.h"

namespace eng {

class PathFollower : public Behaviour {
public:
    Ref<BezierPath> Path;
    EndOfPath endOfPath = EndOfPath::Stop;
    float speed = 5.0f;
    float distanceTravelled = 0.0f;
    bool rotationEnable = true;
    bool autoStart = false;

    void LateUpdate() override;
    // Places the object now, without advancing.
    void Place();

    ENG_REFLECT(PathFollower)

private:
    bool warned_ = false;
};

}  // namespace eng
