// A target cell of a room: a box trigger whose id is its group's. The two authoring operations add
// or remove the box look that shows the cell while a room is laid out.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class PropGrid : public eng::Behaviour {
public:
    std::string gridID;

    void AddVisualGrid();
    void RemoveVisualGrid();

    ENG_REFLECT(PropGrid)
};
