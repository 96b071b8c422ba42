// The room game's event hub, made by its manager: six callbacks and a fire operation for each. Only
// the runner subscribes (first room only); the rest are hooks for observers.
#pragma once

#include "engine/core/EventList.h"

struct CurrentLevelInfo;
class GridManager;

class GameEvents {
public:
    eng::EventList<> onGameLoaded{"onGameLoaded"};
    eng::EventList<CurrentLevelInfo&> onLevelStart{"onLevelStart"};
    eng::EventList<CurrentLevelInfo&> onLevelEnd{"onLevelEnd"};
    eng::EventList<CurrentLevelInfo&, GridManager&> onLevelObjSpawn{"onLevelObjSpawn"};
    eng::EventList<CurrentLevelInfo&, GridManager&> onLevelObjPlaced{"onLevelObjPlaced"};
    eng::EventList<CurrentLevelInfo&, GridManager&> onHoldObject{"onHoldObject"};

    void FireOnGameLoadEvent();
    void FireOnLevelStart(CurrentLevelInfo& info);
    void FireOnLevelEnd(CurrentLevelInfo& info);
    void FireOnLevelObjSpawn(CurrentLevelInfo& info, GridManager& grid);
    void FireOnLevelObjPlaced(CurrentLevelInfo& info, GridManager& grid);
    void FireOnonHoldObject(CurrentLevelInfo& info, GridManager& grid);
};
