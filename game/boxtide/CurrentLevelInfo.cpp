/*
 * Both answers are worked out from the room instance on each call, so they are false while no room
 * is set.
 */
#include "game/boxtide/CurrentLevelInfo.h"

#include "engine/core/GameObject.h"

#include "game/boxtide/LevelView.h"

bool CurrentLevelInfo::HasSpecialObject() const {
    return currentLevelInstance && currentLevelInstance->specialObjectInLevel.itemView;
}

bool CurrentLevelInfo::ActiveSpecialObject() const {
    return currentLevelInstance && currentLevelInstance->remoteDataOfLevel &&
           currentLevelInstance->remoteDataOfLevel->useSpecialObject;
}
