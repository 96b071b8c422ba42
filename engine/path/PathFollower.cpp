/*
 * Moves an object along a path from one stored distance. Place() works from the current fields
 * alone, so code can set distanceTravelled and call it at once; LateUpdate does the same after its
 * optional advance.
 */
#include "engine/path/PathFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
[[maybe_unused]] const bool kEndNames =
    RegisterEnumNames<EndOfPath>("EndOfPath", {{"Loop", static_cast<int>(EndOfPath::Loop)},
                                               {"Reverse", static_cast<int>(EndOfPath::Reverse)},
                                               {"Stop", static_cast<int>(EndOfPath::Stop)}});
}  // namespace

void PathFollower::LateUpdate() {
    // The distance is not wrapped here: on a path of length 10, a stored 12 reads as 2 with Loop,
    // 8 with Reverse and 10 with Stop.
    if (autoStart) distanceTravelled += speed * Time::DeltaTime();
    Place();
}

void PathFollower::Place() {
    const BezierPath* path = Path.Get();
    if (!path) {
        if (!warned_) Log::Warning(Str(DebugName(), ": no path to follow; set `Path`"));
        warned_ = true;
        return;
    }
    // Re-arms the warning, so a path that goes missing again is reported once more.
    warned_ = false;
    GameObject& self = Owner();
    self.SetPosition(path->GetPointAtDistance(distanceTravelled, endOfPath));
    if (!rotationEnable) return;
    const glm::vec3 d = path->GetDirectionAtDistance(distanceTravelled, endOfPath);
    // Straight up or down there is no heading to take: keep the one it has.
    if (d.x * d.x + d.z * d.z > 1e-8f) self.SetRotation(LookRotation(d));
}

ENG_REFLECT_IMPL(PathFollower, eng::Behaviour,
                 ENG_FIELDS(Path, endOfPath, speed, distanceTravelled, rotationEnable, autoStart), ENG_METHODS(Place))
}  // namespace eng
