// One item a room can offer: its id, caption name, the item template brought out of the box, and the
// level-data entry `LevelView::Init` pairs it with. Entries live in the room's `objectInfos`.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/boxtide/LevelObjectRC.h"

struct ObjectInfo {
    int index = 0;
    std::string itemName;
    std::string itemDisplayName;
    eng::Ref<eng::GameObject> itemView;
    bool isSpecialObject = false;
    bool enable = true;
    bool isEventPlaced = false;
    std::optional<LevelObjectRC> objectRCData;  // set by Init

    ENG_RECORD(ObjectInfo)
};
