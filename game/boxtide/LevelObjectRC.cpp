/*
 * Registers the fields of one item entry under their member names.
 */
#include "game/boxtide/LevelObjectRC.h"

#include "engine/core/GameObject.h"

ENG_RECORD_IMPL(LevelObjectRC, ENG_FIELDS(itemUniqueName, itemDisplayName, order, enable, additionalEventOnPlaced,
                                          additionalEventOnSpawn))
