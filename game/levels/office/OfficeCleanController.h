// The office clean-up: the boss phones (no level-start report at the lift, no skip offer), the
// camera cuts to the room and the player finds its objects (`FindableObject`s). Every object found
// hides the list and wins, as the office search does without its envelope.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class OfficeCleanController : public LevelScript {
public:
    static eng::Ref<OfficeCleanController> Instance;

    ObjectRef CallButton, BossMainText, FindingObjectsUI;
    ObjectList FindableObjects, ObjectsFound;
    int TotalObjectsFound = 0;

    void Awake() override;
    void Start() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    // After each find: at the length of ObjectsFound the list hides and the level is won.
    void CheckFoundAll();

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }

    ENG_REFLECT(OfficeCleanController)
};
