// The conference-room prank: after the boss's opening speech the player plants a rubber chicken or a
// farting spray (both lead on), then hands the boss the air-conditioner remote (it snows: lost) or
// the projector remote (a picture on the screen: won). Opens with the tap to start and keeps a retry
// checkpoint. A three-button panel (glue, scissors, duster) has its outcomes, and the phone-call
// members are there, but no step of the level shows that panel or starts that call.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class ConferencePrankController : public PrankLevel {
public:
    static eng::Ref<ConferencePrankController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    ObjectRef Message_3, BossStartText, PrankText1, PrankText2, PrankText3;
    ObjectRef RubberChicken, FartSprayEffect, Remote, SnowEffect, ScreenPic;
    ObjectRef Cable, Siscors, Duster, DusterAnim, AcMachine;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();
    void AdjustAllPositions();

    void AddChickenBtnClick(ObjectRef OtherButton);
    void AddFartBtnClick(ObjectRef OtherButton);
    void GiveAcRemoteBtnClick(ObjectRef OtherButton);
    void GiveProjectorRemoteBtnClick(ObjectRef OtherButton);
    void AddGlueBtnClick(int index);
    void AddSiscorsBtnClick(int index);
    void AddDusturBtnClick(int index);
    void Hide3Btns(int index);
    void LiftTheCall();

    eng::Task GameView();
    eng::Task ShowAddChicken();
    eng::Task ShowAddFart();
    eng::Task AcRemote();
    eng::Task ProjectRemote();
    eng::Task AddGlueNow();
    eng::Task AddSiscorsNow();
    eng::Task AddDusterNow();
    eng::Task ShowOptions2_Retry();
    eng::Task LiftTheCallNow();

private:
    ObjectRef ThreeButtons() const;  // `OptionsArray[2]`
    // The stage-1 prop planted at marker 7; `spray` picks the farting spray over the chicken.
    eng::Task PlantPrank(bool spray);
    // The hand-over shared by the two remotes: boss "Equals" `bossEquals`.
    eng::Task HandOverRemote(int bossEquals);
    // The hand-over of the scissors or the duster: the player's and the level's prop, boss "Equals".
    eng::Task HandOverProp(ObjectRef held, ObjectRef between, ObjectRef bossHeld, int bossEquals);
    // The end of the scissors and duster outcomes: the shock, the final shot, the win.
    eng::Task ShockAndWin();

    ENG_REFLECT(ConferencePrankController)
};
