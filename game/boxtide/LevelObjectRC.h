// One item entry of a room's level-data record, as the JSON writes it: which room item, the caption
// name, its place in the spawn order, whether it is used, and two event names carried along.
#pragma once

#include <string>

#include "engine/core/Reflect.h"

struct LevelObjectRC {
    std::string itemUniqueName;
    std::string itemDisplayName;
    int order = 0;
    bool enable = false;
    std::string additionalEventOnPlaced;
    std::string additionalEventOnSpawn;

    ENG_RECORD(LevelObjectRC)
};
