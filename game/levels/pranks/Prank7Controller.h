// The door-trap prank, staged with the office's own camera and rigs: the boss walks up, and the
// player picks what waits for him at the door. A bottle (lost), or a bucket that lands on his head
// and sends him running blind; then glue (lost) or a fork (won). Opens with the tap and keeps a
// retry checkpoint that resumes with the boss at the end of his run.
#pragma once

#include <cstdint>

#include "game/levels/common/PrankLevel.h"

class Prank7Controller : public PrankLevel {
public:
    static eng::Ref<Prank7Controller> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    ObjectRef DoorObject;
    AnimatorRef Bottle, Bucket, GlueObject, ForkObject;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void StartLevel();

    void BottleBtnClick(ObjectRef OtherButton);
    void BucketBtnClick(ObjectRef OtherButton);
    void GlueBtnClick(ObjectRef OtherButton);
    void ForkBtnClick(ObjectRef OtherButton);

    eng::Task LiftTheCallNow();
    eng::Task ShowBottle();
    eng::Task ShowBucket();
    eng::Task ShowGlue();
    eng::Task ShowFork();
    eng::Task ShowOptions2_Retry();

private:
    // The door scene both stage-1 outcomes open with: `prop` shown, the door, the prop on the boss.
    eng::Task ThroughTheDoor(AnimatorRef prop, ObjectRef bossCopy, double wait);
    // The first steps of both stage-2 outcomes: `prop` on the chair, the boss sits on it (marker
    // `sitMarker`) and reacts ("Equals" `reaction`) under the chair camera.
    eng::Task ToTheChair(AnimatorRef prop, double wait, int sitMarker, int reaction);
    // One leg of the bucket run: the boss moves to `marker` in 0.8 s and turns to its yaw.
    void RunLeg(int marker, float turnSeconds);

    ENG_REFLECT(Prank7Controller)
};
