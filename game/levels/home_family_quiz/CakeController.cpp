/*
 * Drives a level by switching scene groups on and off, with coroutines where a step has to wait.
 * `Start` launches `StartLevel`; the later steps are separate entry points, each of which expects
 * the groups as the step before left them. Serving and winning are separate calls:
 * `CakeCuttingPiecesCompleted` only brings up `Group3`, and `CakeCuttingLC` shows the effects and
 * the win page. `Instance` is how the mini-game's pieces find this level.
 */
#include "game/levels/home_family_quiz/CakeController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

eng::Ref<CakeController> CakeController::Instance;

namespace {
// `CakeLevel::Running` asks this reference before the boss level's, so it is emptied on a reset.
const bool kReset = eng::Statics::OnReset([] { CakeController::Instance = nullptr; });

void LevelComplete() {
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}
}  // namespace

void CakeController::Awake() { Instance = this; }

void CakeController::Start() {
    CakeLevel::Start();
    LoadControllers("Controllers/Zoda_Hike", "Controllers/Boss_Hike");
    StartSequence(StartLevel());
}

eng::Task CakeController::StartLevel() {
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    HideOfficeForScene();
    Show(Group1);
    co_await eng::Wait(2.0);
}

void CakeController::StopTimelinePlayer() { PauseTimeline(); }

void CakeController::TapToStartClick() { ResumeOnTap(); }

void CakeController::CakeCuttingEnd() {
    eng::Log::Info("Serve the cake");
    Hide(Group1);
    Show(Group2);
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
}

eng::Task CakeController::CakeCuttingPiecesCompleted() {
    // The cut button goes before the wait, so it is not on screen for further cuts during the 2 s.
    Hide(ClickButton);
    co_await eng::Wait(2.0);
    eng::Log::Info("Serve the cake");
    Hide(Group1);
    Hide(Group2);
    Show(Group3);
}

void CakeController::CakeCuttingLC() {
    eng::Log::Info("LC");
    Show(Effect1);
    Show(Effect2);
    LevelComplete();
}

void CakeController::BoatBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowBoat()); }

void CakeController::BeachBtnClick(ObjectRef OtherButton) { Answer(OtherButton, ShowBeach()); }

// The scene changes 1.5 s after the answer and the win page comes at 3 s. `ShowBeach` keeps the
// same times but leaves `Group2` hidden.
eng::Task CakeController::ShowBoat() {
    co_await eng::Wait(1.5);
    Hide(Group1);
    Show(Group2);
    Hide(BossAskingText);
    co_await eng::Wait(1.5);
    LevelComplete();
}

eng::Task CakeController::ShowBeach() {
    co_await eng::Wait(1.5);
    Hide(Group1);
    Hide(BossAskingText);
    co_await eng::Wait(1.5);
    LevelComplete();
}

ENG_REFLECT_IMPL(CakeController, CakeLevel, ENG_FIELDS(BossAskingText, Group1, Group2, Group3, Effect1, Effect2),
                 ENG_METHODS(StartLevel, StopTimelinePlayer, TapToStartClick, CakeCuttingEnd,
                             CakeCuttingPiecesCompleted, CakeCuttingLC, BoatBtnClick, BeachBtnClick, ShowBoat,
                             ShowBeach))
