// A group of target cells: every `PropGrid` below it takes the group's id and becomes a trigger on
// the group's first frame. Cells count only when the id contains "PlacedGrid"; ids containing
// "Vertical" or "Rightwall4" turn the items that rotate.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class PropGrid;

class PropGridManager : public eng::Behaviour {
public:
    std::string propGridID;
    std::vector<eng::Ref<PropGrid>> grids;
    float sizeofboxcollider = 1.0f;

    void Start() override;
    void ChildGridsAdd();
    // Authoring: every cell's box gets height `sizeofboxcollider`, its centre half of it.
    void SizeChangeofBoxcollider();

    ENG_REFLECT(PropGridManager)
};
