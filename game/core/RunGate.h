// The walk gate of a level's start: while a reward walk is due the walk plays first and the level
// opens when the walk reports its end. Limits: the walk itself is a template the level names; a
// level whose walk is due but has none opens at once (one error line).
#pragma once

#include "engine/core/GameObject.h"

class RunGate {
public:
    // At the level's start: true when the level opens now; false when the walk was made into
    // `RunObjTemp` and the rigs and camera hidden.
    static bool Passes(eng::Ref<eng::GameObject>& RunObjTemp);
    // Each frame while the walk runs: true once, when it has reported its end (`RunObjTemp` is then
    // destroyed, so later frames answer false).
    static bool WalkEnded(eng::Ref<eng::GameObject>& RunObjTemp);
};
