// The suitcase packing level: the boss phones; after the call the camera cuts to an open suitcase
// and the player drags the items into it (each with the card drag `swipeCreditCard`, which snaps an
// item released inside the slot of its own name and counts it here). The fifth item placed closes
// the suitcase and wins; the level cannot be lost and has no timer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class SuiticaseController : public LevelScript {
public:
    static eng::Ref<SuiticaseController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef AllDraggingObjects;  // the items' parent, gone 0.5 s after the win
    ObjectRef HelpHandObj;         // the scene's hint hand; the level never touches it
    AnimatorRef SuiticaseAnim;     // disabled until the win; its default state closes the case
    int TotalObjectsPlaced = 0;    // raised by the card drag
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    // After each snap: from the fifth item on, the case closes, the items go and the level is won.
    void CheckNumberOfObjectsPlaced();

    ENG_REFLECT(SuiticaseController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray", "HelpHandObj"}; }

private:
    eng::Task DestroyItemsSoon(ObjectRef items);
};
