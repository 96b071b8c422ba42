/*
 * Plays a two-stage choice as timed coroutines: each moves the rigs between numbered markers,
 * switches animator states, and waits for those moves before the next shot. Start takes either the
 * tap prompt or the checkpoint route, depending on LevelProgressIndex. From the tap, StartLevel
 * runs LiftTheCallNow, which opens stage 0; ShowDog leads on to stage 1, while ShowSkateboard
 * loses. AddBomb and AddGlue finish the level. ShowOptions2_Retry must leave the scene as ShowDog
 * does, because the same stage-1 choices follow both.
 */
#include "game/levels/pranks/DogPrankController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"

eng::Ref<DogPrankController> DogPrankController::Instance;
int32_t DogPrankController::LevelProgressIndex = 0;

namespace {
// Clears both statics when the engine resets its statics. With the index back at 0, the next Start
// takes the tap route instead of the checkpoint.
const bool kReset = eng::Statics::OnReset([] {
    DogPrankController::Instance = nullptr;
    DogPrankController::LevelProgressIndex = 0;
});

// The waits after each leg are written out as 1.55 s, leaving 0.05 s for the tween to finish.
// Change them together with this value, or a new leg starts before the last one has ended.
constexpr float kChase = 1.5f;  // each leg of the chase
const glm::vec3 kFacingStageTwo{0.0f, -90.0f, 0.0f};
}  // namespace

void DogPrankController::Awake() { Instance = this; }

// The dog is referenced only through its animator, so its object is the animator's owner, or null
// when no animator is assigned.
LevelScript::ObjectRef DogPrankController::Dog() const { return DogAnimReff ? &DogAnimReff->Owner() : nullptr; }

void DogPrankController::Start() {
    PrankLevel::Start();
    BeginPrankLevel("Controllers/Zoda_DogPrank", "Controllers/Boss_DogPrank");
    // Zero means no checkpoint, so the level waits for the tap. Any other value skips the tap and
    // stage 0. The controllers are loaded before this test because both routes need them.
    if (LevelProgressIndex == 0) {
        ShowTapToStart();
        return;
    }
    StartSequence(ShowOptions2_Retry());
    PushAnalyticsData();
}

void DogPrankController::ShowTapToStart() {
    ShowTapToStartButton();
    AdjustAllPositions();
}

void DogPrankController::AdjustAllPositions() { PrankLevel::AdjustAllPositions(1, 2, 0); }

void DogPrankController::StartLevel() {
    StartSequence(LiftTheCallNow());
    if (GameManager::Instance) Hide(GameManager::Instance->BossPhone);
    PushAnalyticsData();
}

// ---- choices ----

void DogPrankController::AddSkateBoardBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowSkateboard()); }
void DogPrankController::AddDogBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowDog()); }
void DogPrankController::AddBombBtnClick(ObjectRef OtherButton) { Answer(OtherButton, AddBomb()); }
void DogPrankController::AddGlueBtnClick(ObjectRef OtherButton) { Answer(OtherButton, AddGlue()); }

// ---- sequences ----

eng::Task DogPrankController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    BeginPlay();
    // The walk and the wait are both 2 s, so the camera cuts to marker 4 as the boss arrives.
    MoveToMarker(gm->BossParentReff, 3, 2.0f);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 4);
    OpenStage(0);
}

eng::Task DogPrankController::ShowSkateboard() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    MoveToMarker(Skateboard, 5, 1.0f);
    // The extra 0.01 s lets the slide end before the board is hidden. The boss's own copy then
    // appears in the same step as the camera cut, which covers the swap.
    co_await eng::Wait(1.01);
    Hide(Skateboard);
    SetPosRotation(gm->CameraReff, 6);
    SetEquals(gm->BossAnimReff, 1);
    Show(BossProp(&BossHoldingObjects::SkateBoard));
    SetPosRotation(gm->BossParentReff, 7);
    // The ride lasts 3 s but Lose comes after 1 s, so the boss is still moving when the level is
    // lost.
    MoveToMarker(gm->BossParentReff, 8, 3.0f);
    co_await eng::Wait(1.0);
    Lose();
}

eng::Task DogPrankController::ShowDog() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    SetPosRotation(gm->CameraReff, 9);
    CrossFade(DogAnimReff, "Agression", 0.01f);
    Show(DogBarkSound);
    co_await eng::Wait(2.0);
    SetPosRotation(gm->CameraReff, 10);
    SetPosRotation(gm->BossParentReff, 11);
    SetEquals(gm->BossAnimReff, 2);
    // Dog and boss are both placed on their starting markers before the tweens begin, so that each
    // pair of legs starts and ends together. Counted from here, the first leg ends at 1.5 s, the
    // second runs from 1.55 to 3.05 s, and the dog is hidden at 3.1 s.
    SetPosRotation(Dog(), 12);
    CrossFade(DogAnimReff, "Run", 0.01f);
    MoveToMarker(gm->BossParentReff, 13, kChase);
    MoveToMarker(Dog(), 14, kChase);
    co_await eng::Wait(1.55);
    MoveToMarker(gm->BossParentReff, 15, kChase);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 125.0f, 0.5f);
    MoveToMarker(Dog(), 16, kChase);
    TurnTo(Dog(), eng::Axis::Y, -212.0f, 0.5f);
    co_await eng::Wait(1.55);
    Hide(Dog());
    SetPosRotation(gm->CameraReff, 17);
    SetPosRotation(gm->BossParentReff, 18);
    SetEquals(gm->BossAnimReff, 3);
    co_await eng::Wait(2.0);
    // The skateboard was the option not chosen, so it is cleared away before the boss walks back
    // in.
    Hide(Skateboard);
    SetEquals(gm->PlayerAnimReff, 1);
    SetEquals(gm->BossAnimReff, 4);
    SetPosRotation(gm->CameraReff, 19);
    SetPosRotation(gm->BossParentReff, 20);
    MoveToMarker(gm->BossParentReff, 21, 1.5f);
    co_await eng::Wait(1.55);
    // Set only after the 1.5 s walk to marker 21 is over. Marker 21 and this facing together are
    // the pose the retry rebuilds.
    if (gm->BossParentReff) gm->BossParentReff->SetEuler(kFacingStageTwo);
    SetEquals(gm->PlayerAnimReff, 2);
    SetEquals(gm->BossAnimReff, 5);
    SetPosRotation(gm->CameraReff, 22);
    OpenStage(1, &LevelProgressIndex);
}

// Starts both tweens and returns at once, so callers do their own waiting. AddBomb sends her out
// at 1.0 s and back at 2.5 s; each trip takes 0.15 s, well inside those gaps.
void DogPrankController::PlayerToChair(bool there) {
    const ObjectRef player = GameManager::Instance ? GameManager::Instance->PlayerParentReff : nullptr;
    MoveToMarker(player, there ? 23 : 1, 0.15f);
    TurnTo(player, eng::Axis::Y, there ? -54.0f : -90.0f, 0.15f);
}

eng::Task DogPrankController::AddBomb() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const ObjectRef heldBomb = PlayerProp(&PlayerHoldingObjects::Bomb);
    co_await eng::Wait(1.0);
    CrossFade(gm->PlayerAnimReff, "PutBomb", 0.01f);
    PlayerToChair(true);
    SetPosRotation(gm->CameraReff, 24);
    Show(heldBomb);
    co_await eng::Wait(0.5);
    // The bomb in her hand and the one on the chair swap in one step, so two are never shown
    // together.
    Hide(heldBomb);
    Show(Bomb);
    co_await eng::Wait(1.0);
    PlayerToChair(false);
    co_await eng::Wait(0.5);
    CrossFade(gm->BossAnimReff, "SitNowBomb", 0.01f);
    SetPosRotation(gm->CameraReff, 25);
    CrossFade(gm->PlayerAnimReff, "Laughter", 0.01f);
    co_await eng::Wait(1.75);
    CrossFade(gm->BossAnimReff, "SitFirecracker", 0.01f);
    MoveToMarker(gm->BossParentReff, 26, 0.2f);
    Show(FallSound);
    // Just longer than the 0.2 s hop to marker 26, so the second hop, to marker 27, starts from a
    // finished position.
    co_await eng::Wait(0.201);
    SetPosRotation(gm->CameraReff, 28);
    MoveToMarker(gm->BossParentReff, 27, 0.2f);
    co_await eng::Wait(1.5);
    Win(&LevelProgressIndex);
}

eng::Task DogPrankController::AddGlue() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.0);
    Show(GlueAnim);
    Show(PlayerProp(&PlayerHoldingObjects::Glue1));
    CrossFade(gm->PlayerAnimReff, "PutGlue", 0.01f);
    PlayerToChair(true);
    SetPosRotation(gm->CameraReff, 24);
    co_await eng::Wait(1.25);
    PlayerToChair(false);
    co_await eng::Wait(0.5);
    CrossFade(gm->BossAnimReff, "SitNow", 0.01f);
    SetPosRotation(gm->CameraReff, 25);
    CrossFade(gm->PlayerAnimReff, "Laughter", 0.01f);
    co_await eng::Wait(5.0);
    Lose();
}

eng::Task DogPrankController::ShowOptions2_Retry() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    AdjustAllPositions();
    Hide(Dog());
    // Index 21 needs at least 22 markers; with fewer, or an empty slot, the boss stays where he
    // is. Only the position comes from the marker: the angle is the fixed one ShowDog ends with.
    if (gm->BossParentReff && AllPositions.size() > 21 && AllPositions[21]) {
        gm->BossParentReff->SetPosition(AllPositions[21]->Position());
        gm->BossParentReff->SetEuler(kFacingStageTwo);
    }
    CrossFade(gm->BossAnimReff, "root|idel", 0.01f);
    SetPosRotation(gm->CameraReff, 22);
    co_await eng::Wait(0.5);
    OpenStage(1, &LevelProgressIndex);
}

ENG_REFLECT_IMPL(DogPrankController, PrankLevel,
                 ENG_FIELDS(GlueAnim, Skateboard, Bomb, DogBarkSound, FallSound, DogAnimReff),
                 ENG_METHODS(ShowTapToStart, AdjustAllPositions, StartLevel, AddSkateBoardBtnClick, AddDogBtnClick,
                             AddBombBtnClick, AddGlueBtnClick, LiftTheCallNow, ShowSkateboard, ShowDog, AddBomb,
                             AddGlue, ShowOptions2_Retry))
