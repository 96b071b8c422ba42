// The safe: the player waits until the boss leaves his cabin, sneaks to his safe, turns its dial to
// the numbers of the combination (`MyLock`, a number may repeat), opens the door and takes the money
// bundle by bundle. The level always completes. Opens with the tap to start; no walk before it.
// The dial is `RotateWithSwipe`, its numbered sectors `CheckLockHit`, the money `CollectMoney`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class StealMoneyController : public LevelScript {
public:
    static eng::Ref<StealMoneyController> Instance;

    ObjectRef HideBox, ActivateRotation, LockDoor, MoneyPack, SwipeToRotate, TapOnMoney;
    int TriggerecIndex = 0;   // the sector the dial's pointer entered last
    std::vector<int> MyLock;  // the combination: sector numbers in the order they are set
    int CorrectPins = 0;      // numbers of the combination set so far
    ObjectList GreenMarks;    // one per number of the combination
    ObjectRef Text3d, Effect;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();

    // The dial let go on sector `TriggerecIndex`: the next number of the combination is set when it
    // matches, and the safe opens with the last one. Any other number changes nothing.
    void CheckTheNumber();

    // ---- sequences ----
    eng::Task StartLevel();
    eng::Task MoneyCollected();

    ENG_REFLECT(StealMoneyController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
};
