/*
 * Registers the item's fields; objectRCData is left out, being filled by LevelView::Init.
 */
#include "game/boxtide/ObjectInfo.h"

#include "engine/core/GameObject.h"

ENG_RECORD_IMPL(ObjectInfo,
                ENG_FIELDS(index, itemName, itemDisplayName, itemView, isSpecialObject, enable, isEventPlaced))
