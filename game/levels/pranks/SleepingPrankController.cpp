#include "game/levels/pranks/SleepingPrankController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SetPosRotation.h"
#include "game/levels/pranks/PrankFrame.h"

eng::Ref<SleepingPrankController> SleepingPrankController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SleepingPrankController::Instance = nullptr; });

void Show(const SleepingPrankController::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetEquals(const eng::Ref<eng::Animator>& animator, int value) {
    if (animator) animator->SetInteger("Equals", value);
}

// A held prop of the player, or null when the rig has no prop holder.
eng::Ref<eng::GameObject> PlayerProp(const GameManager& gm, eng::Ref<eng::GameObject> PlayerHoldingObjects::*prop) {
    if (!gm.PlayerHoldings) {
        eng::Log::Warning("SleepingPrankController: the player rig has no `PlayerHoldings`; the prop is not shown");
        return nullptr;
    }
    return (*gm.PlayerHoldings).*prop;
}
}  // namespace

void SleepingPrankController::Awake() { Instance = this; }

void SleepingPrankController::Start() {
    PrankFrame::BeginPrankLevel("Controllers/Zoda_Sleep", "Controllers/Boss_Sleep", true, true, true);
    ShowTapToStart();
}

void SleepingPrankController::ShowTapToStart() {
    PrankFrame::ShowTapToStart();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetPosRotation(gm->PlayerParentReff, 3);
    SetPosRotation(gm->BossParentReff, 4);
    SetPosRotation(gm->CameraReff, 5);
}

void SleepingPrankController::StartLevel() {
    StartSequence(GameView());
    if (GameManager::Instance) Show(GameManager::Instance->BossPhone, false);
    PrankFrame::PushAnalyticsData();
}

void SleepingPrankController::SetPosRotation(const ObjectRef& Target, int Index) {
    ::SetPosRotation(Target.Get(), AllPositions, Index);
}

void SleepingPrankController::Glide(const ObjectRef& Target, int Index, float seconds) {
    ::GlidePosRotation(Target.Get(), AllPositions, Index, seconds);
}

// ---- answers ----

void SleepingPrankController::HideAllOptions(ObjectRef OtherButton) {
    StartSequence(PrankFrame::HideAllOptions(std::move(OtherButton), OptionsArray, {Message_1, Message_2}));
}

void SleepingPrankController::AddHornBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShowAddHorn());
    PrankFrame::ButtonSound();
}

void SleepingPrankController::AddLeafBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShowAddLeaf());
    PrankFrame::ButtonSound();
}

void SleepingPrankController::GiveShockRemoteBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShockNow());
    PrankFrame::ButtonSound();
}

void SleepingPrankController::GivePunchBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(punchNow());
    PrankFrame::ButtonSound();
}

void SleepingPrankController::TweenComp() {
    eng::Tween::MoveLocalTo(BoxingGlove, eng::Axis::Y, 0.7f, 5.0f).SetEase(eng::Ease::Linear);
}

// ---- sequences ----

eng::Task SleepingPrankController::GameView() {
    PrankFrame::BeginPlay();
    if (GameManager::Instance) {
        for (const ObjectRef& object : GameManager::Instance->BossTableObjectsHide) Show(object, false);
    }
    co_await eng::Wait(2.0);
    if (GameManager::Instance) Glide(GameManager::Instance->CameraReff, 6, 0.4f);
    PrankFrame::OpenStage(OptionsArray, 0, Message_1);
}

eng::Task SleepingPrankController::ShowAddHorn() { return StageOnePrank(true, 1.0); }

eng::Task SleepingPrankController::ShowAddLeaf() { return StageOnePrank(false, 1.5); }

eng::Task SleepingPrankController::StageOnePrank(bool horn, double reactionWait) {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    const ObjectRef prop = PlayerProp(gm, horn ? &PlayerHoldingObjects::AirHorn : &PlayerHoldingObjects::Leaf);
    co_await eng::Wait(1.0);
    Glide(gm.CameraReff, 8, 0.2f);
    SetEquals(gm.PlayerAnimReff, 5);
    Glide(gm.PlayerParentReff, 7, 0.2f);
    Show(prop, true);
    co_await eng::Wait(reactionWait);
    SetEquals(gm.BossAnimReff, 3);
    Glide(gm.PlayerParentReff, 13, 0.2f);
    co_await eng::Wait(3.0);
    Show(prop, false);
    Glide(gm.CameraReff, 9, 0.2f);
    PrankFrame::OpenStage(OptionsArray, 1, Message_2);
}

eng::Task SleepingPrankController::ShockNow() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    const ObjectRef heldWire = PlayerProp(gm, &PlayerHoldingObjects::Wire);
    co_await eng::Wait(1.5);
    SetEquals(gm.PlayerAnimReff, 6);
    Show(heldWire, true);
    SetPosRotation(gm.PlayerParentReff, 10);
    co_await eng::Wait(1.0);
    Show(heldWire, false);
    Show(Wire, true);
    co_await eng::Wait(0.5);
    SetPosRotation(gm.CameraReff, 11);
    SetEquals(gm.BossAnimReff, 4);
    Show(BookClosed, false);
    Show(BookOpened, true);
    co_await eng::Wait(0.5);
    SetPosRotation(gm.CameraReff, 14);
    if (gm.BossHoldings) Show(gm.BossHoldings->ElectricShock, true);
    co_await eng::Wait(2.0);
    PrankFrame::Win();
}

eng::Task SleepingPrankController::punchNow() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    SetEquals(gm.PlayerAnimReff, 6);
    SetPosRotation(gm.PlayerParentReff, 10);
    co_await eng::Wait(2.0);
    SetPosRotation(gm.CameraReff, 11);
    co_await eng::Wait(0.5);
    SetEquals(gm.BossAnimReff, 5);
    Show(BookClosed, false);
    Show(BookOpened, true);
    Show(BoxingGlove, true);
    eng::Tween::MoveLocalTo(BoxingGlove, eng::Axis::Y, 1.2f, 1.0f)
        .SetEase(eng::Ease::OutBounce)
        .OnComplete(&Owner(), "TweenComp");
    SetPosRotation(gm.CameraReff, 14);
    co_await eng::Wait(2.0);
    PrankFrame::Win();
}

ENG_REFLECT_IMPL(SleepingPrankController, eng::Behaviour,
                 ENG_FIELDS(AllPositions, OptionsArray, BookClosed, BookOpened, Wire, BoxingGlove, Message_1, Message_2,
                            CallButton, BossMainText),
                 ENG_METHODS(ShowTapToStart, StartLevel, AddHornBtnClick, AddLeafBtnClick, GiveShockRemoteBtnClick,
                             GivePunchBtnClick, HideAllOptions, TweenComp, GameView, ShowAddHorn, ShowAddLeaf, ShockNow,
                             punchNow))
