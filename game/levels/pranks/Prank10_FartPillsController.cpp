/*
 * Sets up the shared group-timeline prank with this level's four timings and its checkpoint, then
 * either leaves the opening to run or resumes at stage 2. StartLevel continues the opening after
 * the tap.
 */
#include "game/levels/pranks/Prank10_FartPillsController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<Prank10_FartPillsController> Prank10_FartPillsController::Instance;
int32_t Prank10_FartPillsController::LevelProgressIndex = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    Prank10_FartPillsController::Instance = nullptr;
    Prank10_FartPillsController::LevelProgressIndex = 0;
});
}  // namespace

void Prank10_FartPillsController::Awake() { Instance = this; }

void Prank10_FartPillsController::Start() {
    GroupTimelinePrank::Start();
    // The checkpoint index is handed over along with the timings, before the branch below reads
    // it.
    Use({.candle = 5.0, .lighter = 0.5, .rope = 5.0, .oil = 8.0}, &LevelProgressIndex);
    GameManager::PrankLevelPlaying = true;
    const GameManager* gm = GameManager::Instance.Get();
    if (LevelProgressIndex == 0) {
        if (gm) Hide(gm->CameraReff);
        return;
    }
    // Group1 holds the opening timeline, so a retry hides it. The office camera stays on until
    // StageTwoSwapped.
    Hide(Group1);
    ResumeAtStageTwo(0);
}

void Prank10_FartPillsController::StartLevel() {
    ResumeAfterTap();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    Hide(gm->PoolTable);
    gm->ShowHidePlayerBossCam(false, false, false);
}

// The argument is ignored because rope and oil both need the office camera off.
void Prank10_FartPillsController::StageTwoSwapped(bool) {
    if (GameManager::Instance) Hide(GameManager::Instance->CameraReff);
}

ENG_REFLECT_IMPL(Prank10_FartPillsController, GroupTimelinePrank, ENG_FIELDS(), ENG_METHODS(StartLevel))
