// The rope template of the match-the-following board: the strand `Rope` (with a box collider) and
// its two nodes; child 1 is placed on the start item and child 2 on the end item.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class RopeParentScript : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Rope, StartPoint, EndPoint;

    ENG_REFLECT(RopeParentScript)
};
