// The running room's record, owned by the level runner: what has been brought out, the room and
// where it came from, and the placement counts the items change as they are placed and picked up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class GridManager;
class LevelView;

struct CurrentLevelInfo {
    std::vector<eng::Ref<eng::GameObject>> spawnedObjects;
    std::vector<eng::Ref<GridManager>> gridManagersOfItems;
    eng::Ref<LevelView> currentLevelInstance;
    std::string prefab;  // the room asset's resource path
    int levelIndex = 0;
    int fakeLevelNumberInSequence = 1;
    std::string levelPrefabName;
    bool isSpecialObjectSpawned = false;
    bool allObjectSpawned = false;
    int perfectPlacedCount = 0;
    int totalCount = 0;
    int totalCountWithoutSpecial = 0;
    bool RayDowntoObjectCamera = false;

    // The room has a special item to offer.
    bool HasSpecialObject() const;
    // The room's level data lets the special gift be offered.
    bool ActiveSpecialObject() const;
};
