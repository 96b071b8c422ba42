// The indoor-rain prank: a farting spray (lost) or a candle that brings rain indoors first, then a
// lock (lost) or a rod (won). Opens with the tap to start and keeps a retry checkpoint, so a level
// lost in stage 2 is created again at stage 2 for the rest of the run.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class RainPrankController : public PrankLevel {
public:
    static eng::Ref<RainPrankController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    ObjectRef FartingSprayObject, CandleObject, WaterRain, DoorObject;
    AnimatorRef LockObject, RodObject;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();

    void FartingSprayBtnClick(ObjectRef OtherButton);
    void CandleBtnClick(ObjectRef OtherButton);
    void LockBtnClick(ObjectRef OtherButton);
    void RodBtnClick(ObjectRef OtherButton);

    eng::Task LiftTheCallNow();
    eng::Task ShowFartingSpray();
    eng::Task ShowCandle();
    eng::Task ShowLock();
    eng::Task ShowRod();
    eng::Task ShowOptions2_Retry();

    ENG_REFLECT(RainPrankController)
};
