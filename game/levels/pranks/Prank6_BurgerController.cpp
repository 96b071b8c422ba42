/*
 * Sets up the shared group-timeline prank with this level's four timings and starts it at once.
 * StartLevel clears the office view and shows the first group.
 */
#include "game/levels/pranks/Prank6_BurgerController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"

eng::Ref<Prank6_BurgerController> Prank6_BurgerController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { Prank6_BurgerController::Instance = nullptr; });
}  // namespace

void Prank6_BurgerController::Awake() { Instance = this; }

void Prank6_BurgerController::Start() {
    GroupTimelinePrank::Start();
    SpeedControl = false;
    // No progress index is passed, unlike in levels with a checkpoint, so every load plays from
    // the beginning.
    Use({.candle = 11.0, .lighter = 0.5, .rope = 10.0, .oil = 12.0});
    GameManager::PrankLevelPlaying = true;
    StartSequence(StartLevel());
    BeginWithoutPause();
    if (UpdateOfficeController::Instance) Hide(UpdateOfficeController::Instance->MeetingRoom_Parent);
}

eng::Task Prank6_BurgerController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    // The pool table and the player, boss and camera rigs are switched off before Group1 appears,
    // so the office does not show alongside the sub-scene.
    Hide(gm->PoolTable);
    gm->ShowHidePlayerBossCam(false, false, false);
    Show(gm->SkipButton);
    Show(Group1);
    co_await eng::Wait(2.0);
}

ENG_REFLECT_IMPL(Prank6_BurgerController, GroupTimelinePrank, ENG_FIELDS(), ENG_METHODS(StartLevel))
