// A board item of the match-the-following level: its column and its pair key (the two items of a
// right pair share `MyIndex`). Its marker is child 0, hidden until a rope touches the item.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class CheckMyColum : public eng::Behaviour {
public:
    int32_t Colum = 0;
    int32_t MyIndex = 0;

    ENG_REFLECT(CheckMyColum)
};
