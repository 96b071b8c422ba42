/*
 * Plays a two-stage prank as timed sequences, each ending in a loss, a win or the next stage. On a
 * first run Start hides the game camera and boss behind the intro timeline, ShowGameView brings
 * them back, and LiftTheCallNow opens stage 0. Chilli on the sandwich opens stage 1, the glass.
 * The static LevelProgressIndex links attempts: its address goes to OpenStage and Win, and a
 * non-zero value makes Start skip the intro and go to the glass. Both stages share a helper for
 * the common moves, and the caller adds the outcome.
 */
#include "game/levels/pranks/SandwitchPrankController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"

eng::Ref<SandwitchPrankController> SandwitchPrankController::Instance;
int32_t SandwitchPrankController::LevelProgressIndex = 0;

namespace {
// The constant exists for its initialiser, which registers the callback. Statics outlive the level
// object, so both the instance and the checkpoint have to be cleared by hand.
const bool kReset = eng::Statics::OnReset([] {
    SandwitchPrankController::Instance = nullptr;
    SandwitchPrankController::LevelProgressIndex = 0;
});
}  // namespace

void SandwitchPrankController::Awake() { Instance = this; }

eng::GameObject* SandwitchPrankController::DirectorObject() const { return Director ? &Director->Owner() : nullptr; }

void SandwitchPrankController::Start() {
    PrankLevel::Start();
    BeginPrankLevel("Controllers/Zoda_Sandwitch", "Controllers/Boss_Sandwitch");
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetPosRotation(gm->PlayerParentReff, 3);
    // Zero means a fresh run with the intro. The early return matters on a retry: the lines after
    // it would restart the timeline and hide the boss and camera that the glass stage shows.
    if (LevelProgressIndex != 0) {
        if (DirectorObject()) DirectorObject()->SetActive(false);
        StartSequence(ShowOptions2_Retry());
        PushAnalyticsData();
        return;
    }
    if (DirectorObject()) DirectorObject()->SetActive(true);
    Hide(gm->BossParentReff);
    Hide(gm->CameraReff);
    HideAll(HiddenObjects);
}

void SandwitchPrankController::ShowTapToStart() {
    ShowTapToStartButton();
    AdjustAllPositions(3, 4, 5);
}

void SandwitchPrankController::StartLevel() {
    ResumeAfterTap();
    Show(BossSpeakText);
}

void SandwitchPrankController::ShowGameView() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (gm) {
        Show(gm->CameraReff);
        Show(gm->BossParentReff);
    }
    if (DirectorObject()) DirectorObject()->SetActive(false);
    StartSequence(LiftTheCallNow());
    eng::Log::Info("-------------------");
}

eng::Task SandwitchPrankController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Undoes the HideAll from Start, so these objects stay out of sight for the whole intro.
    ShowAll(HiddenObjects);
    SetPosRotation(gm->CameraReff, 6);
    OpenStage(0);
    co_await eng::Wait(0.2);
}

// The base class name is required, because this method without arguments hides the base one that
// takes a task.
void SandwitchPrankController::LiftTheCall() { PrankLevel::LiftTheCall(LiftTheCallNow()); }

// ---- choices ----

void SandwitchPrankController::AddSaltBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddSalt()); }
void SandwitchPrankController::AddChilliBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowAddChilli()); }
void SandwitchPrankController::AddSaltInGlassBtnClick(ObjectRef OtherButton) { Answer(OtherButton, AddSaltInGlass()); }
void SandwitchPrankController::AddVinegarInGlassBtnClick(ObjectRef OtherButton) {
    Answer(OtherButton, AddVinegarInGlass());
}

// ---- sequences ----

eng::Task SandwitchPrankController::SpikeTheSandwich(ObjectRef bottle, int reaction) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(bottle);
    SetEquals(gm->PlayerAnimReff, 5);
    co_await eng::Wait(1.5);
    // The slice needs both its object and its target. If either is unset only the slide is skipped
    // and the timing stays the same. The 0.5 s tweens end well inside the 1.0 s wait, before the
    // camera cuts away.
    if (SandWitchBread && SandWitchPos) {
        eng::Tween::MoveTo(SandWitchBread, SandWitchPos->Position(), 0.5f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(SandWitchBread, SandWitchPos->Euler(), 0.5f).SetEase(eng::Ease::Linear);
    }
    co_await eng::Wait(1.0);
    SetPosRotation(gm->CameraReff, 7);
    SetEquals(gm->BossAnimReff, 1);
    co_await eng::Wait(0.6);
    // Two different objects share this name: the level's own sandwich goes off as the one in the
    // boss's hands comes on, 0.6 s into his animation.
    Hide(SandwitchParent);
    Show(BossProp(&BossHoldingObjects::SandwitchParent));
    co_await eng::Wait(3.0);
    SetEquals(gm->BossAnimReff, reaction);
}

eng::Task SandwitchPrankController::ShowAddSalt() {
    co_await SpikeTheSandwich(PlayerProp(&PlayerHoldingObjects::SaltBottle), 2);
    co_await eng::Wait(2.5);
    Lose();
}

eng::Task SandwitchPrankController::ShowAddChilli() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await SpikeTheSandwich(PlayerProp(&PlayerHoldingObjects::ChillBottle2), 3);
    co_await eng::Wait(2.0);
    Glide(gm->CameraReff, 8, 0.5f);
    // The checkpoint is passed only with stage 1, so losing with salt on the sandwich does not
    // touch it here.
    OpenStage(1, &LevelProgressIndex);
}

eng::Task SandwitchPrankController::SpikeTheGlass(ObjectRef bottle, int reaction) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    SetEquals(gm->PlayerAnimReff, 6);
    SetPosRotation(gm->PlayerParentReff, 10);
    Show(bottle);
    co_await eng::Wait(3.0);
    // Neither camera tween is awaited. They run while the boss reacts, the turn taking half as
    // long as the move, and the caller's next wait overlaps them.
    MoveToMarker(gm->CameraReff, 7, 0.5f);
    TurnToMarker(gm->CameraReff, 7, 0.25f);
    SetEquals(gm->BossAnimReff, reaction);
    Show(BossProp(&BossHoldingObjects::Glass));
    Hide(GlassOnTable);
}

eng::Task SandwitchPrankController::AddSaltInGlass() {
    Hide(PlayerProp(&PlayerHoldingObjects::ChillBottle));
    Hide(PlayerProp(&PlayerHoldingObjects::ChillBottle2));
    co_await SpikeTheGlass(PlayerProp(&PlayerHoldingObjects::SaltBottle), 4);
    co_await eng::Wait(1.0);
    Lose();
}

eng::Task SandwitchPrankController::AddVinegarInGlass() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // SpikeTheSandwich never hides the bottle it shows, so the chilli from stage 1 would still be
    // in the player's hand beside the vinegar.
    Hide(PlayerProp(&PlayerHoldingObjects::ChillBottle2));
    co_await SpikeTheGlass(PlayerProp(&PlayerHoldingObjects::VinegarBottle), 5);
    co_await eng::Wait(2.0);
    // Clears the hands before the closing shot, where the boss is gone and the player returns to
    // marker 3, the place Start gave him. Win follows 3.0 + 2.0 + 2.0 = 7.0 s after the sequence
    // began.
    Hide(PlayerProp(&PlayerHoldingObjects::VinegarBottle));
    Hide(PlayerProp(&PlayerHoldingObjects::ChillBottle2));
    Hide(PlayerProp(&PlayerHoldingObjects::SaltBottle));
    Hide(gm->BossParentReff);
    SetEquals(gm->PlayerAnimReff, 7);
    SetPosRotation(gm->PlayerParentReff, 3);
    SetPosRotation(gm->CameraReff, 9);
    co_await eng::Wait(2.0);
    Win(&LevelProgressIndex);
}

// Rebuilds the state in which ShowAddChilli ends, without replaying the sandwich: same camera
// marker 8, same stage 1. The 0.01 s cross-fades put both characters into their poses almost at
// once.
eng::Task SandwitchPrankController::ShowOptions2_Retry() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(gm->SkipButton);
    SetPosRotation(gm->BossParentReff, 4);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    CrossFade(gm->BossAnimReff, "root|ChilliSandwich", 0.01f);
    CrossFade(gm->PlayerAnimReff, "root|SittingIdle 0", 0.01f);
    Glide(gm->CameraReff, 8, 0.5f);
    co_await eng::Wait(2.0);
    OpenStage(1, &LevelProgressIndex);
}

ENG_REFLECT_IMPL(SandwitchPrankController, PrankLevel,
                 ENG_FIELDS(BossSpeakText, SandwitchParent, SandWitchBread, SandWitchPos, GlassOnTable, HiddenObjects),
                 ENG_METHODS(ShowTapToStart, StartLevel, ShowGameView, LiftTheCall, AddSaltBtnClick, AddChilliBtnClick,
                             AddSaltInGlassBtnClick, AddVinegarInGlassBtnClick, LiftTheCallNow, ShowAddSalt,
                             ShowAddChilli, AddSaltInGlass, AddVinegarInGlass, ShowOptions2_Retry))
