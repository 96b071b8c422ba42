// The rocket prank in the boss's cabin: a banana on his path leads on, a rope trips him (lost); then
// one of three buttons: glue on his chair (lost), a rocket under it (he rises and falls: won) or a
// wrench (the chair comes apart: won). No checkpoint, and the level never touches the speed.
#pragma once

#include "game/levels/common/PrankLevel.h"

class RocketPrankController : public PrankLevel {
public:
    static eng::Ref<RocketPrankController> Instance;

    ObjectRef BananaObj, BananaMoveFrom, BananaMoveTo, BananaMoveTo1, RopeWood, Rocket, BossChairTemp;
    ObjectList buttons;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();
    void ShowRocketBtns();
    void LiftTheCall();

    void AddBananaBtnClick(ObjectRef OtherButton);
    void AddRopeBtnClick(ObjectRef OtherButton);
    void AddGlueBtnClick(int index);
    void AddRocketBtnClick(int index);
    void AddWrenchBtnClick(int index);

    eng::Task GameView();
    eng::Task ShowAddBanana();
    eng::Task ShowAddRope();
    eng::Task AddGlueNow();
    eng::Task AddRocketNow();
    eng::Task AddWrentchNow();
    eng::Task LiftTheCallNow();

private:
    // The stage-2 answer on `buttons`.
    void AnswerStageTwo(int index, eng::Task outcome);
    // The first part of every stage-2 answer: the boss walks to his chair.
    void ChairWalk();
    // Stage 1's watch of the boss's path: camera to 7, 8 and back to 7.
    eng::Task WatchThePath();

    ENG_REFLECT(RocketPrankController)
};
