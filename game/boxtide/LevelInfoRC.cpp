/*
 * Registers the room record's fields under their member names for reading.
 */
#include "game/boxtide/LevelInfoRC.h"

#include "engine/core/GameObject.h"

ENG_RECORD_IMPL(LevelInfoRC,
                ENG_FIELDS(levelUniqueName, additionalEventStart, additionalEventEnd, useSpecialObject, item))
