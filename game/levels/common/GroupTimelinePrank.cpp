/*
 * Runs a two-stage prank by swapping which sub-scene is shown. Timeline signals open the answer
 * panels, an answer starts an outcome sequence, and that sequence swaps two groups, then ends the
 * level or leaves the next step to a timeline. `Use` has to run before the answers and stage 2,
 * because they read the waits and the checkpoint it stores.
 */
#include "game/levels/common/GroupTimelinePrank.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

void GroupTimelinePrank::Use(Waits waits, int32_t* LevelProgressIndex) {
    waits_ = waits;
    checkpoint_ = LevelProgressIndex;
}

void GroupTimelinePrank::CandleBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAngry()); }
void GroupTimelinePrank::LighterBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowThanks()); }
void GroupTimelinePrank::RopeBtnBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLove()); }
void GroupTimelinePrank::OilBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLeaveMe()); }

void GroupTimelinePrank::ShowFirstOptions_9() { OpenStage(0); }
// Only this stage passes the checkpoint: opening it sets the value to 1, and a rope outcome that
// ends the level clears it.
void GroupTimelinePrank::ShowSecondOptions_9() { OpenStage(1, checkpoint_); }

void GroupTimelinePrank::StartPlayable() {
    if (Director) Director->Resume();
}

eng::Task GroupTimelinePrank::ShowAngry() {
    Hide(Group1);
    Show(Group2);
    co_await eng::Wait(waits_.candle);
    Lose();
}

eng::Task GroupTimelinePrank::ShowThanks() {
    co_await eng::Wait(waits_.lighter);
    Hide(Group1);
    Show(Group3);
    co_await eng::Wait(4.0);
}

eng::Task GroupTimelinePrank::ShowLove() {
    Hide(Group3);
    Show(Group4);
    StageTwoSwapped(true);
    co_await eng::Wait(waits_.rope);
    if (RopeEndsLevel) Win(checkpoint_);
}

// The old group stays up for the first second, so with the default `oil` of 8 the loss comes 9 s
// into the sequence.
eng::Task GroupTimelinePrank::ShowLeaveMe() {
    co_await eng::Wait(1.0);
    Hide(Group3);
    Show(Group5);
    StageTwoSwapped(false);
    co_await eng::Wait(waits_.oil);
    Lose();
}

void GroupTimelinePrank::ResumeAtStageTwo(int cameraMarker) {
    // Each manager is checked separately: without a `GameManager` the stage still opens and the
    // start is still reported.
    const GameManager* gm = GameManager::Instance.Get();
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (gm) {
        Show(gm->CameraReff);
        SetPosRotation(gm->CameraReff, cameraMarker);
    }
    OpenStage(1, checkpoint_);
    if (gm) Show(gm->SkipButton);
    PushAnalyticsData();
}

ENG_REFLECT_IMPL(GroupTimelinePrank, PrankLevel, ENG_FIELDS(Group1, Group2, Group3, Group4, Group5),
                 ENG_METHODS(CandleBtnClick, LighterBtnClick, RopeBtnBtnClick, OilBtnClick, ShowFirstOptions_9,
                             ShowSecondOptions_9, StartPlayable, ShowSonText, ShowDaughterText, ShowAngry, ShowThanks,
                             ShowLove, ShowLeaveMe))
