// The candle, lighter, rope and oil pranks, told in sub-scenes ("groups": objects with their own
// actors, camera and signal timeline, each playing when it is shown). Group1 is the opening up to
// stage 1, Group2 the candle (lost), Group3 the lighter (leads on), Group4 the rope (won), Group5
// the oil (lost). The answers, the stage signals and the four outcomes live here; a level gives its
// waits and checkpoint at Start and writes its own opening and resumed start:
//
//   void Prank10_FartPillsController::Start() {
//       GroupTimelinePrank::Start();
//       Use({.candle = 5, .lighter = 0.5, .rope = 5, .oil = 8}, &LevelProgressIndex);
//       ...
//   }
//
// Limits: every outcome swaps exactly the groups the level's table gives; a level that does more at
// a swap (the camera off, a result flag) says so in `StageTwoSwapped`.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class GroupTimelinePrank : public PrankLevel {
public:
    ObjectRef Group1, Group2, Group3, Group4, Group5;

    // ---- answers ----
    void CandleBtnClick(ObjectRef OtherButton);
    void LighterBtnClick(ObjectRef OtherButton);
    void RopeBtnBtnClick(ObjectRef OtherButton);
    void OilBtnClick(ObjectRef OtherButton);

    // ---- timeline signals ----
    void ShowFirstOptions_9();
    void ShowSecondOptions_9();
    void StartPlayable();
    void ShowSonText() {}
    void ShowDaughterText() {}

    // ---- outcomes ----
    eng::Task ShowAngry();    // candle: Group1 off, Group2 on; fail
    eng::Task ShowThanks();   // lighter: Group1 off, Group3 on; stage 2 comes from Group3's timeline
    eng::Task ShowLove();     // rope: Group3 off, Group4 on; complete (when `RopeEndsLevel`)
    eng::Task ShowLeaveMe();  // oil: Group3 off, Group5 on; fail

protected:
    // Seconds each outcome waits: from the candle's swap to the fail, before the lighter's swap,
    // from the rope's swap to the end, from the oil's swap to the fail.
    struct Waits {
        double candle = 5.0, lighter = 0.5, rope = 5.0, oil = 8.0;
    };
    void Use(Waits waits, int32_t* LevelProgressIndex = nullptr);
    // False where a timeline signal ends the rope outcome instead of its wait.
    bool RopeEndsLevel = true;
    int32_t* Checkpoint() const { return checkpoint_; }
    // After a stage-2 swap (rope or oil), in the same frame.
    virtual void StageTwoSwapped(bool rope) { (void)rope; }
    // The resumed start's common part: pages hidden, the office camera shown at `cameraMarker`, stage
    // 2 opened, the skip button shown, the start reported.
    void ResumeAtStageTwo(int cameraMarker);

private:
    Waits waits_;
    int32_t* checkpoint_ = nullptr;

    ENG_REFLECT(GroupTimelinePrank)
};
