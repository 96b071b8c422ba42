/*
 * Runs a safe-cracking level from the sneak to the reward. After the tap, StartLevel moves the
 * boss, the player and the camera from marker to marker and finally switches on the dial. The dial
 * calls CheckTheNumber on each release, and progress through the combination is kept in
 * CorrectPins. The last right number opens the door and shows the money; MoneyCollected then plays
 * the closing pose and completes the level.
 */
#include "game/levels/bosslife/StealMoneyController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"

eng::Ref<StealMoneyController> StealMoneyController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { StealMoneyController::Instance = nullptr; });
}  // namespace

void StealMoneyController::Awake() { Instance = this; }

void StealMoneyController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_StealMoney", "Controllers/Boss_StealMoney");
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    SetPosRotation(gm->CameraReff, 0);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetPosRotation(gm->BossParentReff, 2);
    if (UpdateOfficeController::Instance) UpdateOfficeController::Instance->HideBossCabinItms();
    Invoke("ShowTapToStart", 0.5f);
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
}

void StealMoneyController::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void StealMoneyController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartLevel()); }

// The sneak: 14.25 s from the tap to the dial.
eng::Task StealMoneyController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(0.0);
    SetEquals(gm->BossAnimReff, 1);
    Show(gm->SkipButton);
    gm->ShowFastForwardBtn();
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 2);
    co_await eng::Wait(0.5);
    MoveToMarker(gm->BossParentReff, 3, 2.0f);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 20.0f, 0.5f);
    co_await eng::Wait(2.1);
    // This walk takes 4 s. The camera starts its glide halfway through, and the player's first
    // move waits until the walk is due to end.
    MoveToMarker(gm->BossParentReff, 4, 4.0f);
    TurnTo(gm->BossParentReff, eng::Axis::Y, 145.0f, 0.2f);
    co_await eng::Wait(2.0);
    Glide(gm->CameraReff, 5, 1.0f);
    co_await eng::Wait(2.0);
    SetEquals(gm->PlayerAnimReff, 1);
    // Only the position is taken from marker 6; the player keeps the current rotation.
    if (gm->PlayerParentReff && Marker(6)) gm->PlayerParentReff->SetPosition(Marker(6)->Position());
    MoveToMarker(HideBox, 7, 0.75f);
    co_await eng::Wait(2.0);
    SetEquals(gm->PlayerAnimReff, 2);
    SetPosRotation(gm->CameraReff, 11);
    MoveToMarker(gm->PlayerParentReff, 8, 2.0f);
    // Slightly longer than the 2 s move, so the next move starts after this one has finished.
    co_await eng::Wait(2.05);
    MoveToMarker(gm->PlayerParentReff, 9, 2.0f);
    TurnTo(gm->PlayerParentReff, eng::Axis::Y, 0.0f, 0.2f);
    co_await eng::Wait(2.05);
    Glide(gm->CameraReff, 10, 0.5f);
    co_await eng::Wait(0.55);
    Show(Text3d);
    Show(SwipeToRotate);
    // Comes last, once the camera has settled; CheckTheNumber hides it again when the combination
    // is complete.
    Show(ActivateRotation);
    gm->GameNormalSpeed();
}

void StealMoneyController::CheckTheNumber() {
    // Once the safe is open CorrectPins equals the size of MyLock, so further releases stop here.
    // An empty combination also stops here and never opens the door.
    if (CorrectPins < 0 || CorrectPins >= static_cast<int>(MyLock.size())) return;
    // With MyLock {3, 7, 3}, a release on 3 sets the first number. A second release on 3 does
    // nothing because 7 is due; 7 and then 3 finish it.
    if (TriggerecIndex != MyLock[CorrectPins]) return;
    // There may be fewer marks than numbers; a number without a mark still counts.
    if (CorrectPins < static_cast<int>(GreenMarks.size())) Show(GreenMarks[CorrectPins]);
    ++CorrectPins;
    if (CorrectPins < static_cast<int>(MyLock.size())) return;
    if (LockDoor) eng::Tween::RotateTo(LockDoor, eng::Axis::Y, -90.0f, 0.5f).SetEase(eng::Ease::Linear);
    Show(MoneyPack);
    Hide(ActivateRotation);
    Show(TapOnMoney);
}

eng::Task StealMoneyController::MoneyCollected() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(Effect);
    // The effect plays for 2 s before the player and camera jump to their closing markers; the
    // page follows 1 s later.
    co_await eng::Wait(2.0);
    SetPosRotation(gm->PlayerParentReff, 12);
    CrossFade(gm->PlayerAnimReff, "NiceChoice", 0.1f);
    SetPosRotation(gm->CameraReff, 13);
    Show(PlayerProp(&PlayerHoldingObjects::MoneyPack));
    Show(PlayerProp(&PlayerHoldingObjects::MoneyPack2));
    co_await eng::Wait(1.0);
    UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(StealMoneyController, LevelScript,
                 ENG_FIELDS(HideBox, ActivateRotation, LockDoor, MoneyPack, SwipeToRotate, TapOnMoney, TriggerecIndex,
                            MyLock, CorrectPins, GreenMarks, Text3d, Effect),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, MoneyCollected))
