/*
 * Plays a two-stage choice on the office rigs as timed coroutines, with two shared openings:
 * ThroughTheDoor for the stage-0 answers and ToTheChair for the stage-1 answers. Each outcome
 * awaits its opening, then adds its own ending. ShowBucket alone leads from the first stage to the
 * second; ShowOptions2_Retry jumps to the pose where it ends. Timing ties the steps together, so a
 * changed tween length usually needs its wait changed too.
 */
#include "game/levels/pranks/Prank7Controller.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

eng::Ref<Prank7Controller> Prank7Controller::Instance;
int32_t Prank7Controller::LevelProgressIndex = 0;

namespace {
// Clears both statics when the engine resets its statics, so the next Start finds no checkpoint
// and shows the tap prompt.
const bool kReset = eng::Statics::OnReset([] {
    Prank7Controller::Instance = nullptr;
    Prank7Controller::LevelProgressIndex = 0;
});

constexpr float kRunLeg = 0.8f;  // each leg of the bucket run; the next starts 0.6 s later
// ShowBucket hides the whole hair list, but ShowGlue brings back only index 3 onwards; entries 0
// to 2 stay hidden.
constexpr int kFirstHairUnderTheBucket = 3;
}  // namespace

void Prank7Controller::Awake() { Instance = this; }

void Prank7Controller::Start() {
    PrankLevel::Start();
    BeginPrankLevel("Controllers/Zoda_Customer", "Controllers/Boss_Prank7");
    if (LevelProgressIndex == 0) {
        ShowTapToStart();
        return;
    }
    StartSequence(ShowOptions2_Retry());
    PushAnalyticsData();
}

void Prank7Controller::ShowTapToStart() {
    const GameManager* gm = GameManager::Instance.Get();
    ShowTapToStartButton();
    // Without a manager the prompt still appears; only the placing of camera and boss is skipped.
    if (!gm) return;
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->BossParentReff, 1);
}

void Prank7Controller::StartLevel() {
    StartSequence(LiftTheCallNow());
    PushAnalyticsData();
}

// ---- choices ----

void Prank7Controller::BottleBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowBottle()); }
void Prank7Controller::BucketBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowBucket()); }
void Prank7Controller::GlueBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowGlue()); }
void Prank7Controller::ForkBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowFork()); }

// ---- sequences ----

eng::Task Prank7Controller::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Puts the player back at her starting place before play begins. Both references are tested
    // because the position is read from one and written to the other.
    if (gm->PlayerParentReff && gm->PlayerInitialPosition) {
        gm->PlayerParentReff->SetPosition(gm->PlayerInitialPosition->Position());
        gm->PlayerParentReff->SetEuler(gm->PlayerInitialPosition->Euler());
    }
    BeginPlay();
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->BossParentReff, 1);
    MoveToMarker(gm->BossParentReff, 2, 1.5f);
    co_await eng::Wait(1.5);
    // Position and angle are separate tweens of equal length, so both finish as the wait ends and
    // the choices open on a still camera.
    MoveToMarker(gm->CameraReff, 3, 0.25f);
    TurnToMarker(gm->CameraReff, 3, 0.25f);
    co_await eng::Wait(0.25);
    OpenStage(0);
}

// Returns only once the prop has passed to the boss, so the caller can go straight on to his
// reaction. That takes 1.0 + wait + 0.26 s: 3.76 s for the bottle, 2.76 s for the bucket.
eng::Task Prank7Controller::ThroughTheDoor(AnimatorRef prop, ObjectRef bossCopy, double wait) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    Show(prop);
    co_await eng::Wait(wait);
    SetPosRotation(gm->CameraReff, 4);
    SetPosRotation(gm->BossParentReff, 5);
    TurnTo(DoorObject, eng::Axis::Z, -90.0f, 0.5f);
    MoveToMarker(gm->BossParentReff, 6, 0.25f);
    SetEquals(gm->BossAnimReff, 1);
    SetEquals(prop, 1);
    // Outlasts the boss's 0.25 s step, so the prop changes over when he has arrived. The door, at
    // 0.5 s, is still swinging then.
    co_await eng::Wait(0.26);
    if (prop) Hide(&prop->Owner());
    Show(bossCopy);
}

eng::Task Prank7Controller::ShowBottle() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await ThroughTheDoor(Bottle, BossProp(&BossHoldingObjects::Bottle), 2.5);
    SetEquals(gm->BossAnimReff, 2);
    co_await eng::Wait(2.0);
    Lose();
}

// Starts one leg and returns without waiting; the caller sets the pace. The turn is usually much
// shorter than the move, so he faces the new way early in the leg.
void Prank7Controller::RunLeg(int marker, float turnSeconds) {
    const ObjectRef boss = GameManager::Instance ? GameManager::Instance->BossParentReff : nullptr;
    MoveToMarker(boss, marker, kRunLeg);
    TurnTo(boss, eng::Axis::Y, MarkerAngle(marker, 1), turnSeconds);
}

eng::Task Prank7Controller::ShowBucket() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await ThroughTheDoor(Bucket, BossProp(&BossHoldingObjects::Bucket), 1.5);
    // All the hair goes while the bucket covers his head. ShowGlue brings part of it back when the
    // bucket comes off.
    if (gm->BossHoldings) HideAll(gm->BossHoldings->HairObject);
    co_await eng::Wait(1.2);
    SetPosRotation(gm->CameraReff, 7);
    SetPosRotation(gm->BossParentReff, 8);
    SetEquals(gm->BossAnimReff, 3);
    // Legs start at 0, 0.6, 1.2 and 1.8 s, each 0.2 s before the previous one would end, which
    // keeps him from stopping at the corners. The camera leaves at 2.4 s, and the choices open at
    // 3.0 s while it has 0.2 s still to travel.
    RunLeg(9, 0.2f);
    co_await eng::Wait(0.6);
    RunLeg(10, 0.35f);
    co_await eng::Wait(0.6);
    RunLeg(11, 0.2f);
    co_await eng::Wait(0.6);
    RunLeg(12, 0.2f);
    co_await eng::Wait(0.6);
    MoveToMarker(gm->CameraReff, 13, 0.8f);
    TurnToMarker(gm->CameraReff, 13, 0.8f);
    co_await eng::Wait(0.6);
    OpenStage(1, &LevelProgressIndex);
}

eng::Task Prank7Controller::ToTheChair(AnimatorRef prop, double wait, int sitMarker, int reaction) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(prop);
    co_await eng::Wait(wait);
    SetEquals(gm->BossAnimReff, 4);
    SetPosRotation(gm->BossParentReff, sitMarker);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, reaction);
    SetPosRotation(gm->CameraReff, 15);
}

eng::Task Prank7Controller::ShowGlue() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await ToTheChair(GlueObject, 2.0, 14, 5);
    co_await eng::Wait(2.0);
    // The bucket comes off: it slides back and tips over, and the hair shows again.
    if (const ObjectRef bucket = BossProp(&BossHoldingObjects::Bucket)) {
        // The slide takes 1.5 s and the tip 0.4 s, but Lose follows after 1 s, when the linear
        // slide is two thirds done.
        eng::Tween::MoveLocalTo(bucket, eng::Axis::Z, -2.5f, 1.5f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateLocalTo(bucket, eng::Axis::X, -180.0f, 0.4f).SetEase(eng::Ease::Linear);
    }
    if (gm->BossHoldings) {
        const ObjectList& hair = gm->BossHoldings->HairObject;
        // A list of three entries or fewer skips the loop, so nothing is shown.
        for (size_t i = kFirstHairUnderTheBucket; i < hair.size(); ++i) Show(hair[i]);
    }
    co_await eng::Wait(1.0);
    Lose();
}

eng::Task Prank7Controller::ShowFork() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await ToTheChair(ForkObject, 1.0, 16, 6);
    SetPosRotation(gm->BossParentReff, 17);
    Show(BossProp(&BossHoldingObjects::ElectricShock));
    co_await eng::Wait(2.0);
    Win(&LevelProgressIndex);
}

eng::Task Prank7Controller::ShowOptions2_Retry() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Rebuilds the end of ShowBucket: bucket on, camera at marker 13, boss at marker 12. If that
    // run's last markers change, these must follow.
    Show(BossProp(&BossHoldingObjects::Bucket));
    SetPosRotation(gm->CameraReff, 13);
    SetPosRotation(gm->BossParentReff, 12);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    // Enters the running state by name, since the "Equals" steps that lead up to it are not
    // replayed here.
    CrossFade(gm->BossAnimReff, "root|RunningPanick", 0.01f);
    co_await eng::Wait(0.6);
    OpenStage(1, &LevelProgressIndex);
}

ENG_REFLECT_IMPL(Prank7Controller, PrankLevel, ENG_FIELDS(DoorObject, Bottle, Bucket, GlueObject, ForkObject),
                 ENG_METHODS(ShowTapToStart, StartLevel, BottleBtnClick, BucketBtnClick, GlueBtnClick, ForkBtnClick,
                             LiftTheCallNow, ShowBottle, ShowBucket, ShowGlue, ShowFork, ShowOptions2_Retry))
