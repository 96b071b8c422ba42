/*
 * Each fire operation hands its arguments to its list only when the list has a listener, so firing
 * an unobserved event does nothing. The room record and the grid go by reference, so a listener
 * works on the caller's objects, not on copies.
 */
#include "game/boxtide/GameEvents.h"

#include "engine/core/GameObject.h"

void GameEvents::FireOnGameLoadEvent() {
    if (onGameLoaded.ListenerCount() > 0) onGameLoaded.Invoke();
}
void GameEvents::FireOnLevelStart(CurrentLevelInfo& info) {
    if (onLevelStart.ListenerCount() > 0) onLevelStart.Invoke(info);
}
void GameEvents::FireOnLevelEnd(CurrentLevelInfo& info) {
    if (onLevelEnd.ListenerCount() > 0) onLevelEnd.Invoke(info);
}
void GameEvents::FireOnLevelObjSpawn(CurrentLevelInfo& info, GridManager& grid) {
    if (onLevelObjSpawn.ListenerCount() > 0) onLevelObjSpawn.Invoke(info, grid);
}
void GameEvents::FireOnLevelObjPlaced(CurrentLevelInfo& info, GridManager& grid) {
    if (onLevelObjPlaced.ListenerCount() > 0) onLevelObjPlaced.Invoke(info, grid);
}
void GameEvents::FireOnonHoldObject(CurrentLevelInfo& info, GridManager& grid) {
    if (onHoldObject.ListenerCount() > 0) onHoldObject.Invoke(info, grid);
}
