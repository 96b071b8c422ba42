// The sleeping-boss prank: two pranks on the boss asleep behind his book, one per stage (an air horn
// or a leaf, then a shock remote or a punch). Every answer leads on, so the level cannot be lost;
// no checkpoint, every start begins at stage 1.
#pragma once

#include "game/levels/common/PrankLevel.h"

class SleepingPrankController : public PrankLevel {
public:
    static eng::Ref<SleepingPrankController> Instance;

    ObjectRef BookClosed, BookOpened, Wire, BoxingGlove;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();

    void AddHornBtnClick(ObjectRef OtherButton);
    void AddLeafBtnClick(ObjectRef OtherButton);
    void GiveShockRemoteBtnClick(ObjectRef OtherButton);
    void GivePunchBtnClick(ObjectRef OtherButton);
    void TweenComp();

    eng::Task GameView();
    eng::Task ShowAddHorn();
    eng::Task ShowAddLeaf();
    eng::Task ShockNow();
    eng::Task punchNow();

private:
    // Stage 1 with the air horn (`horn`) or the leaf; `reactionWait` is the wait before the boss wakes.
    eng::Task StageOnePrank(bool horn, double reactionWait);

    ENG_REFLECT(SleepingPrankController)
};
