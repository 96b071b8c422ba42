// A test-only prank on the kit's frame: one of the three openings (`Opening` 0 the tap, 1 a timeline
// paused by `StopPlayable`, 2 a timeline without a pause), a three-button stage and the phone-call
// members. It counts what the tests need to see.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class PrankFrameTestController : public PrankLevel {
public:
    static eng::Ref<PrankFrameTestController> Instance;

    int32_t Opening = 0;
    int TapShown = 0;
    int OutcomesStarted = 0;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();
    void OpenFirstStage();
    void PickBtnClick(int index);
    void LiftTheCall();
    eng::Task Outcome();
    eng::Task LiftTheCallNow();

    ENG_REFLECT(PrankFrameTestController)
};
