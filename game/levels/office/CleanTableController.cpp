#include "game/levels/office/CleanTableController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/RunGate.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

eng::Ref<CleanTableController> CleanTableController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanTableController::Instance = nullptr; });
}

void CleanTableController::Awake() { Instance = this; }

void CleanTableController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Hike", "Controllers/Boss_Hike");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void CleanTableController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void CleanTableController::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm.ShowHidePlayerBossCam(true, true, true);
    SetPosRotation(gm.PlayerParentReff, 0);
    SetPosRotation(gm.CameraReff, 2);
    HideAll(gm.CleanTableObjectsHide);
    TapToStartOpening::ShowTapToStart();
}

void CleanTableController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartNow()); }

eng::Task CleanTableController::StartNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    MoveToMarker(gm->PlayerParentReff, 1, 2.0f);
    TurnTo(gm->PlayerParentReff, eng::Axis::Y, MarkerAngle(1, 1), 2.0f);
    Show(gm->SkipButton);
    MoveToMarker(gm->CameraReff, 3, 2.0f);
    if (gm->CameraReff) {
        const glm::vec3 to{MarkerAngle(3, 0), MarkerAngle(3, 1), gm->CameraReff->Euler().z};
        eng::Tween::RotateTo(gm->CameraReff.Get(), to, 2.0f).SetEase(eng::Ease::Linear);
    }
    co_await eng::Wait(2.0);
    SetEquals(gm->PlayerAnimReff, 1);
    co_await eng::Wait(1.0);
    SetEquals(gm->BossAnimReff, 1);
    SetPosRotation(gm->CameraReff, 4);
    Show(WhatsUpText);
    co_await eng::Wait(3.0);
    SetPosRotation(gm->CameraReff, 5);
    Hide(WhatsUpText);
    Hide(gm->PlayerParentReff);
    ShowThrowingGame();
}

void CleanTableController::ShowThrowingGame() {
    HideAll(GameManager::Instance->BossCabinChairs);
    Show(HelpImageAnim);
    Show(CorrectParent);
    Hide(ObjectsDummy);
    Show(ObjectsParent);
}

void CleanTableController::HideAllOptions() {
    InvokeAfter(1.0f, [this] { HideAll(OptionsArray); });
}

ENG_REFLECT_IMPL(CleanTableController, DeskThrowingGame, ENG_FIELDS(WhatsUpText, ObjectsParent, ObjectsDummy),
                 ENG_METHODS(StartLevel, TapToStartClick, StartNow, HideAllOptions))
