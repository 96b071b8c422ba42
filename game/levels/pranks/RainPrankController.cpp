#include "game/levels/pranks/RainPrankController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/SetPosRotation.h"
#include "game/core/UIManager.h"
#include "game/levels/pranks/PrankFrame.h"

eng::Ref<RainPrankController> RainPrankController::Instance;
int32_t RainPrankController::LevelProgressIndex = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    RainPrankController::Instance = nullptr;
    RainPrankController::LevelProgressIndex = 0;
});

void Show(const RainPrankController::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetEquals(const eng::Ref<eng::Animator>& animator, int value) {
    if (animator) animator->SetInteger("Equals", value);
}

void Turn(const RainPrankController::ObjectRef& target, eng::Axis axis, float degrees, float seconds) {
    eng::Tween::RotateTo(target, axis, degrees, seconds).SetEase(eng::Ease::Linear);
}
}  // namespace

void RainPrankController::Awake() { Instance = this; }

void RainPrankController::Start() {
    PrankFrame::BeginPrankLevel("Controllers/Player_AnimController", "Controllers/Boss_Rain", true, true, true);
    GameManager* gm = GameManager::Instance.Get();
    if (LevelProgressIndex == 0) {
        ShowTapToStart();
        return;
    }
    StartSequence(ShowOptions2_Retry());
    if (gm) SetPosRotation(gm->PlayerParentReff, 11);
    PushAnalyticsData();
}

void RainPrankController::ShowTapToStart() {
    PrankFrame::ShowTapToStart();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetPosRotation(gm->PlayerParentReff, 11);
    if (gm->BossHoldings) Show(gm->BossHoldings->Phone, true);
    SetPosRotation(gm->BossParentReff, 0);
    SetPosRotation(gm->CameraReff, 1);
}

void RainPrankController::StartLevel() {
    StartSequence(LiftTheCallNow());
    PushAnalyticsData();
}

void RainPrankController::PushAnalyticsData() { PrankFrame::PushAnalyticsData(); }

void RainPrankController::SetPosRotation(const ObjectRef& Target, int Index) {
    ::SetPosRotation(Target.Get(), AllPositions, Index);
}

void RainPrankController::MoveToMarker(const ObjectRef& Target, int Index, float seconds) {
    if (Index < 0 || Index >= static_cast<int>(AllPositions.size()) || !AllPositions[Index]) {
        eng::Log::Warning(eng::Str("RainPrankController: `AllPositions` has no marker ", Index, "; the boss stays"));
        return;
    }
    eng::Tween::MoveTo(Target, AllPositions[Index]->Position(), seconds).SetEase(eng::Ease::Linear);
}

float RainPrankController::MarkerAngle(int index, int axis) const {
    if (index < 0 || index >= static_cast<int>(AllPositions.size()) || !AllPositions[index]) {
        eng::Log::Warning(
            eng::Str("RainPrankController: `AllPositions` has no marker ", index, "; the turn aims at 0"));
        return 0.0f;
    }
    return AllPositions[index]->Euler()[axis];
}

// ---- choices ----

void RainPrankController::HideAllOptions(ObjectRef OtherButton) {
    StartSequence(PrankFrame::HideAllOptions(std::move(OtherButton), OptionsArray, {Message_1, Message_2}));
}

void RainPrankController::FartingSprayBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShowFartingSpray());
    PrankFrame::ButtonSound();
}

void RainPrankController::CandleBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShowCandle());
    PrankFrame::ButtonSound();
}

void RainPrankController::LockBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShowLock());
    PrankFrame::ButtonSound();
}

void RainPrankController::RodBtnClick(ObjectRef OtherButton) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(ShowRod());
    PrankFrame::ButtonSound();
}

// ---- sequences ----

eng::Task RainPrankController::LiftTheCallNow() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    PrankFrame::BeginPlay();
    if (gm.OfficeWall_Selected != 0 && DoorObject && DoorObject->ChildCount() >= 2) {
        DoorObject->Child(0)->SetActive(false);
        DoorObject->Child(1)->SetActive(true);
    }
    co_await eng::Wait(1.5);
    PrankFrame::OpenStage(OptionsArray, 0, Message_1);
}

eng::Task RainPrankController::ShowFartingSpray() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(FartingSprayObject, true);
    co_await eng::Wait(2.5);
    SetEquals(gm.BossAnimReff, 1);
    co_await eng::Wait(2.5);
    SetEquals(gm.BossAnimReff, 2);
    Turn(gm.CameraReff, eng::Axis::Y, MarkerAngle(2, 1), 0.5f);
    co_await eng::Wait(1.5);
    SetEquals(gm.BossAnimReff, 3);
    Turn(gm.CameraReff, eng::Axis::Y, MarkerAngle(1, 1), 0.5f);
    PrankFrame::Lose();
}

eng::Task RainPrankController::ShowCandle() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    Show(CandleObject, true);
    co_await eng::Wait(2.5);
    Turn(gm.CameraReff, eng::Axis::X, MarkerAngle(3, 0), 0.5f);
    co_await eng::Wait(1.0);
    Show(WaterRain, true);
    co_await eng::Wait(1.0);
    SetEquals(gm.BossAnimReff, 4);
    co_await eng::Wait(1.5);
    SetEquals(gm.BossAnimReff, 5);
    SetPosRotation(gm.CameraReff, 4);
    Turn(gm.BossParentReff, eng::Axis::Y, 0.0f, 0.2f);
    MoveToMarker(gm.BossParentReff, 5, 0.75f);
    co_await eng::Wait(0.76);
    Turn(gm.BossParentReff, eng::Axis::Y, 180.0f, 0.2f);
    MoveToMarker(gm.BossParentReff, 6, 1.0f);
    co_await eng::Wait(1.1);
    SetPosRotation(gm.CameraReff, 7);
    SetPosRotation(gm.BossParentReff, 8);
    MoveToMarker(gm.BossParentReff, 9, 0.6f);
    co_await eng::Wait(0.7);
    SetPosRotation(gm.CameraReff, 10);
    SetPosRotation(gm.BossParentReff, 8);
    PrankFrame::OpenStage(OptionsArray, 1, Message_2, &LevelProgressIndex);
}

eng::Task RainPrankController::ShowLock() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    if (LockObject) LockObject->Owner().SetActive(true);
    co_await eng::Wait(2.0);
    SetPosRotation(gm.CameraReff, 12);
    MoveToMarker(gm.BossParentReff, 13, 1.5f);
    co_await eng::Wait(1.6);
    SetEquals(gm.BossAnimReff, 6);
    co_await eng::Wait(2.0);
    SetEquals(LockObject, 1);
    co_await eng::Wait(0.8);
    SetEquals(gm.BossAnimReff, 5);
    Show(DoorObject, false);
    MoveToMarker(gm.BossParentReff, 14, 1.0f);
    co_await eng::Wait(1.05);
    MoveToMarker(gm.BossParentReff, 15, 1.5f);
    Turn(gm.BossParentReff, eng::Axis::Y, 0.0f, 0.2f);
    co_await eng::Wait(1.05);
    PrankFrame::Lose();
}

eng::Task RainPrankController::ShowRod() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    co_await eng::Wait(1.5);
    if (RodObject) RodObject->Owner().SetActive(true);
    co_await eng::Wait(0.5);
    Turn(gm.CameraReff, eng::Axis::X, 34.0f, 0.2f);
    co_await eng::Wait(1.2);
    SetPosRotation(gm.CameraReff, 16);
    MoveToMarker(gm.BossParentReff, 17, 1.5f);
    co_await eng::Wait(1.6);
    SetEquals(RodObject, 1);
    SetEquals(gm.BossAnimReff, 7);
    co_await eng::Wait(2.0);
    PrankFrame::Win(&LevelProgressIndex);
}

eng::Task RainPrankController::ShowOptions2_Retry() {
    if (!GameManager::Instance) co_return;
    GameManager& gm = *GameManager::Instance;
    Show(gm.SkipButton, true);
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetPosRotation(gm.CameraReff, 10);
    SetPosRotation(gm.BossParentReff, 8);
    if (gm.BossAnimReff) gm.BossAnimReff->CrossFade("root|RunningCoverHead", 0.01f);
    co_await eng::Wait(1.0);
    PrankFrame::OpenStage(OptionsArray, 1, Message_2, &LevelProgressIndex);
}

ENG_REFLECT_IMPL(RainPrankController, eng::Behaviour,
                 ENG_FIELDS(AllPositions, OptionsArray, Message_1, Message_2, FartingSprayObject, CandleObject,
                            WaterRain, DoorObject, LockObject, RodObject, CallButton, BossMainText),
                 ENG_METHODS(ShowTapToStart, StartLevel, PushAnalyticsData, FartingSprayBtnClick, CandleBtnClick,
                             LockBtnClick, RodBtnClick, HideAllOptions, LiftTheCallNow, ShowFartingSpray, ShowCandle,
                             ShowLock, ShowRod, ShowOptions2_Retry))
