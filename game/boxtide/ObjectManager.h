// The room runner: on its first frame it builds the room of the level order's entry from its level
// data, then brings the items out of the cartoon box one per tap (the next only once the last one
// has touched the grid), keeps the placement bookkeeping, and hands the end to the manager. A room
// asset or record that is missing ends the host level at once; a record that leaves nothing to
// place closes the box and goes straight to the end.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"
#include "game/boxtide/CurrentLevelInfo.h"

class CartoonBox;
class GridManager;
class HandAnim;
struct ObjectInfo;

class ObjectManager : public eng::Behaviour {
public:
    static constexpr const char* kRoomFolder = "Prefabs/Boxtide/";

    static eng::Ref<ObjectManager> instance;

    int spawnCounter = 0;
    bool isPrefabPlaced = false;
    eng::Ref<eng::GameObject> defaultPositon;
    eng::Ref<eng::GameObject> activeObject;
    eng::Ref<eng::GameObject> WrongPlaceSpriteGO;
    eng::Ref<eng::GameObject> cartoonBoxPrefab;
    eng::Ref<CartoonBox> cartoonbox;
    eng::Ref<eng::GameObject> levelParent;
    CurrentLevelInfo currentLevelInfo;
    eng::Ref<HandAnim> hand;
    eng::Ref<eng::GameObject> TutHandCurve1;
    eng::Color fadein;
    std::string nameofProp;

    void Awake() override;
    void Start() override;

    // The room, or false when it cannot be built (logged; the host level is then ended).
    bool StartLevel();
    void Spawn();
    void PeanutboxDown();
    eng::Task HideBox();
    void Counter();
    void CheckWrongPlacement();
    void OnItemObjectPlaced(GridManager& gridManager);
    void ItemSpawnEvents(const ObjectInfo& props, GridManager& gridManager);
    void Text3dIntialize(const std::string& name, float x, float y, float z);
    eng::Task Text3d_Intialize();
    void OnLevelObjPlaced(CurrentLevelInfo& info, GridManager& gridManager);
    void OnItemHold(CurrentLevelInfo& info, GridManager& gridManager);
    void SpecialBoxClicked();
    void FreeSpecialObjectForFirstLevelOnly();
    void LevelMove();
    void LoadNextLevel();
    void DestroyRunningLevel();
    void DisplayAd() {}

    ENG_REFLECT(ObjectManager)

private:
    // Brings item `k` of the room's list out of the box; false past the end of the list.
    bool BringOut(int k);
    // The shared steps of bringing out an item template at `where`.
    GridManager* Appear(const ObjectInfo& info, const glm::vec3& where);
    int placedSubscription_ = -1;
    int holdSubscription_ = -1;
};
