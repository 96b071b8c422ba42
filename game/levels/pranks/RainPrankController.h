// The indoor-rain prank: a farting spray (lost) or a candle that brings rain indoors first, then a
// lock (lost) or a rod (won). Opens with the tap to start and keeps a retry checkpoint, so a level
// lost in stage 2 is created again at stage 2 for the rest of the run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class RainPrankController : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    static eng::Ref<RainPrankController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    std::vector<ObjectRef> AllPositions;
    std::vector<ObjectRef> OptionsArray;
    ObjectRef Message_1, Message_2, FartingSprayObject, CandleObject, WaterRain, DoorObject;
    eng::Ref<eng::Animator> LockObject, RodObject;
    ObjectRef CallButton, BossMainText;  // not read by this level

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();
    void PushAnalyticsData();
    void SetPosRotation(const ObjectRef& Target, int Index);

    void FartingSprayBtnClick(ObjectRef OtherButton);
    void CandleBtnClick(ObjectRef OtherButton);
    void LockBtnClick(ObjectRef OtherButton);
    void RodBtnClick(ObjectRef OtherButton);
    void HideAllOptions(ObjectRef OtherButton);

    eng::Task LiftTheCallNow();
    eng::Task ShowFartingSpray();
    eng::Task ShowCandle();
    eng::Task ShowLock();
    eng::Task ShowRod();
    eng::Task ShowOptions2_Retry();

private:
    // A linear move of `Target` to marker `Index`'s position; a missing marker is logged.
    void MoveToMarker(const ObjectRef& Target, int Index, float seconds);
    // One Euler angle of marker `index` (0 x, 1 y), or 0 after a warning when the marker is missing.
    float MarkerAngle(int index, int axis) const;

    ENG_REFLECT(RainPrankController)
};
