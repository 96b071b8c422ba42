// A room's level-data record: its name, the start and end event texts, whether the special gift may
// be offered, and the item entries. Keys are matched by name; absent keys keep these defaults.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/boxtide/LevelObjectRC.h"

struct LevelInfoRC {
    std::string levelUniqueName;
    std::string additionalEventStart;
    std::string additionalEventEnd;
    bool useSpecialObject = true;
    std::vector<LevelObjectRC> item;

    ENG_RECORD(LevelInfoRC)
};
