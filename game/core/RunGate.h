// The walk gate of a level's start: while a reward walk is due the walk plays first and the level
// opens when the walk reports its end; a level whose direct-upgrade variant detours a due walk opens
// its upgrade screen instead. Limits: the walk itself is a template the level names; a level whose
// walk is due but has none opens at once (one error line).
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/DirectUpgrade.h"

class RunGate {
public:
    // At the level's start: true when the level opens now; false when the walk was made into
    // `RunObjTemp` and the rigs and camera hidden, or when the upgrade screen took the walk's place.
    static bool Passes(eng::Ref<eng::GameObject>& RunObjTemp, const DirectUpgrade& upgrade = {});
    // Each frame while the walk runs: true once, when it has reported its end (`RunObjTemp` is then
    // destroyed, so later frames answer false).
    static bool WalkEnded(eng::Ref<eng::GameObject>& RunObjTemp);
};
