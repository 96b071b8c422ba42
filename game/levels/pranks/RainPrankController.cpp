/*
 * Plays a two-stage level as timed coroutines that move the camera and the boss between numbered
 * markers and set animator values. The tap starts `LiftTheCallNow`, which opens stage 1; the spray
 * loses there, while the candle runs on into stage 2, where the lock loses and the rod wins.
 * Opening stage 2 sets `LevelProgressIndex` to 1, so a `Start` after a loss goes to
 * `ShowOptions2_Retry`, and a win sets it back to 0. Tweens run beside the coroutines, so a
 * changed duration has to be matched in the wait that follows it.
 */
#include "game/levels/pranks/RainPrankController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

eng::Ref<RainPrankController> RainPrankController::Instance;
int32_t RainPrankController::LevelProgressIndex = 0;

namespace {
// The index is cleared along with the instance, because `Start` chooses its path by it: a 1 left
// over would open the next run at stage 2.
const bool kReset = eng::Statics::OnReset([] {
    RainPrankController::Instance = nullptr;
    RainPrankController::LevelProgressIndex = 0;
});
}  // namespace

void RainPrankController::Awake() { Instance = this; }

void RainPrankController::Start() {
    PrankLevel::Start();
    BeginPrankLevel("Controllers/Player_AnimController", "Controllers/Boss_Rain");
    if (LevelProgressIndex == 0) {
        ShowTapToStart();
        return;
    }
    StartSequence(ShowOptions2_Retry());
    // `ShowOptions2_Retry` poses only the camera and the boss, so the player is placed here, at
    // the same marker 11 that the tap opening uses.
    if (GameManager::Instance) SetPosRotation(GameManager::Instance->PlayerParentReff, 11);
    // A retry has no tap and so never passes through `StartLevel`, which reports the start on the
    // other path.
    PushAnalyticsData();
}

void RainPrankController::ShowTapToStart() {
    ShowTapToStartButton();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetPosRotation(gm->PlayerParentReff, 11);
    if (gm->BossHoldings) Show(gm->BossHoldings->Phone);
    SetPosRotation(gm->BossParentReff, 0);
    SetPosRotation(gm->CameraReff, 1);
}

void RainPrankController::StartLevel() {
    StartSequence(LiftTheCallNow());
    PushAnalyticsData();
}

// ---- choices ----

void RainPrankController::FartingSprayBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowFartingSpray()); }
void RainPrankController::CandleBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowCandle()); }
void RainPrankController::LockBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowLock()); }
void RainPrankController::RodBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowRod()); }

// ---- sequences ----

eng::Task RainPrankController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    BeginPlay();
    // Wall 0 keeps the door as the scene has it; any other value, 1 or 5 alike, puts child 1 in
    // place of child 0. The count is checked first because both children are touched.
    if (gm->OfficeWall_Selected != 0 && DoorObject && DoorObject->ChildCount() >= 2) {
        DoorObject->Child(0)->SetActive(false);
        DoorObject->Child(1)->SetActive(true);
    }
    co_await eng::Wait(1.5);
    OpenStage(0);
}

eng::Task RainPrankController::ShowFartingSpray() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(FartingSprayObject);
    co_await eng::Wait(2.5);
    SetEquals(gm->BossAnimReff, 1);
    co_await eng::Wait(2.5);
    SetEquals(gm->BossAnimReff, 2);
    // Only the heading about Y is taken from marker 2; the camera keeps its place. The later turn
    // goes back to the heading of marker 1, where the opening put the camera.
    TurnTo(gm->CameraReff, eng::Axis::Y, MarkerAngle(2, 1), 0.5f);
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 3);
    // This 0.5 s turn is not waited for: the loss is reported as it starts.
    TurnTo(gm->CameraReff, eng::Axis::Y, MarkerAngle(1, 1), 0.5f);
    Lose();
}

eng::Task RainPrankController::ShowCandle() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(CandleObject);
    co_await eng::Wait(2.5);
    TurnTo(gm->CameraReff, eng::Axis::X, MarkerAngle(3, 0), 0.5f);
    co_await eng::Wait(1.0);
    Show(WaterRain);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 4);
    co_await eng::Wait(1.5);
    SetEquals(gm->BossAnimReff, 5);
    SetPosRotation(gm->CameraReff, 4);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 0.0f, 0.2f);
    MoveToMarker(gm->BossParentReff, 5, 0.75f);
    // Just over the 0.75 s move, so the next tween starts from marker 5 and does not compete with
    // the first for the same object. The 1.1 s and 0.7 s waits below do the same for moves of 1.0
    // s and 0.6 s.
    co_await eng::Wait(0.76);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 180.0f, 0.2f);
    MoveToMarker(gm->BossParentReff, 6, 1.0f);
    co_await eng::Wait(1.1);
    SetPosRotation(gm->CameraReff, 7);
    SetPosRotation(gm->BossParentReff, 8);
    MoveToMarker(gm->BossParentReff, 9, 0.6f);
    co_await eng::Wait(0.7);
    // The camera at 10 and the boss at 8 are the poses that `ShowOptions2_Retry` sets, so stage 2
    // looks the same whether it is reached by play or by retry. Change both places together.
    SetPosRotation(gm->CameraReff, 10);
    SetPosRotation(gm->BossParentReff, 8);
    OpenStage(1, &LevelProgressIndex);
}

eng::Task RainPrankController::ShowLock() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(LockObject);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 12);
    MoveToMarker(gm->BossParentReff, 13, 1.5f);
    co_await eng::Wait(1.6);
    SetEquals(gm->BossAnimReff, 6);
    co_await eng::Wait(2.0);
    SetEquals(LockObject, 1);
    co_await eng::Wait(0.8);
    SetEquals(gm->BossAnimReff, 5);
    Hide(DoorObject);
    MoveToMarker(gm->BossParentReff, 14, 1.0f);
    co_await eng::Wait(1.05);
    MoveToMarker(gm->BossParentReff, 15, 1.5f);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 0.0f, 0.2f);
    // The move to marker 15 takes 1.5 s, so the loss is reported with about 0.45 s of it still to
    // run.
    co_await eng::Wait(1.05);
    Lose();
}

eng::Task RainPrankController::ShowRod() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(RodObject);
    co_await eng::Wait(0.5);
    // The angle is a fixed number and not a marker's; it holds until the jump to marker 16
    // replaces the whole camera pose.
    TurnTo(gm->CameraReff, eng::Axis::X, 34.0f, 0.2f);
    co_await eng::Wait(1.2);
    SetPosRotation(gm->CameraReff, 16);
    MoveToMarker(gm->BossParentReff, 17, 1.5f);
    co_await eng::Wait(1.6);
    SetEquals(RodObject, 1);
    SetEquals(gm->BossAnimReff, 7);
    co_await eng::Wait(2.0);
    // The index goes in so that the win clears the checkpoint; `ShowLock` ends in a plain `Lose`,
    // which leaves it at 1 for the retry.
    Win(&LevelProgressIndex);
}

eng::Task RainPrankController::ShowOptions2_Retry() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(gm->SkipButton);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetPosRotation(gm->CameraReff, 10);
    SetPosRotation(gm->BossParentReff, 8);
    // A freshly created boss has not been through the animator values that `ShowCandle` sets, so
    // the state is entered by name; a fade of 0.01 s amounts to a cut.
    CrossFade(gm->BossAnimReff, "root|RunningCoverHead", 0.01f);
    co_await eng::Wait(1.0);
    OpenStage(1, &LevelProgressIndex);
}

ENG_REFLECT_IMPL(RainPrankController, PrankLevel,
                 ENG_FIELDS(FartingSprayObject, CandleObject, WaterRain, DoorObject, LockObject, RodObject),
                 ENG_METHODS(ShowTapToStart, StartLevel, FartingSprayBtnClick, CandleBtnClick, LockBtnClick,
                             RodBtnClick, LiftTheCallNow, ShowFartingSpray, ShowCandle, ShowLock, ShowRod,
                             ShowOptions2_Retry))
