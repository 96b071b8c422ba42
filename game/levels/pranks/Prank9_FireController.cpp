/*
 * Sets up the shared group-timeline prank, with its own opening group and a separate extro. The
 * tap runs PlayBossAngry, which clears the office and resumes the timeline. The stage-2 answer is
 * only noted in Status by StageTwoSwapped; ShowLevelComplete turns it into a win or a loss, so it
 * must run after the swap.
 */
#include "game/levels/pranks/Prank9_FireController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UpdateOfficeController.h"

eng::Ref<Prank9_FireController> Prank9_FireController::Instance;
int32_t Prank9_FireController::LevelProgressIndex = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    Prank9_FireController::Instance = nullptr;
    Prank9_FireController::LevelProgressIndex = 0;
});
}  // namespace

void Prank9_FireController::Awake() { Instance = this; }

void Prank9_FireController::Start() {
    GroupTimelinePrank::Start();
    Use({.candle = 2.0, .lighter = 1.5, .rope = 7.0, .oil = 10.0}, &LevelProgressIndex);
    // Keeps the rope from closing the level by itself, leaving room for ShowExtro and
    // ShowLevelComplete.
    RopeEndsLevel = false;
    GameManager::PrankLevelPlaying = true;
    LoadControllers("", "Controllers/Boss_PrankFire");
    GameManager* gm = GameManager::Instance.Get();
    if (gm) ExitAlsoHides = {FanTemp, gm->CameraReff};
    // A fresh start hides the boss and camera but leaves the player until StartLevel. A retry
    // never passes through StartLevel, so it hides the player itself and keeps the camera.
    if (LevelProgressIndex == 0) {
        Show(Group0);
        if (gm) {
            Hide(gm->BossParentReff);
            Hide(gm->CameraReff);
        }
        return;
    }
    if (gm) {
        Hide(gm->BossParentReff);
        Hide(gm->PlayerParentReff);
    }
    Show(FanTemp);
    Hide(Group0);
    ResumeAtStageTwo(2);
}

void Prank9_FireController::TapToStartBtnClick() { StartSequence(PlayBossAngry()); }

eng::Task Prank9_FireController::PlayBossAngry() {
    // Runs before the timeline resumes, so the prompt and office props are gone when the scene
    // moves again.
    StartLevel();
    Show(BossSpeakText);
    if (Director) Director->Resume();
    if (GameManager::Instance) GameManager::Instance->ShowFastForwardBtn();
    co_await eng::Wait(0.5);
}

void Prank9_FireController::StartLevel() {
    TapToStartOpening::HideTapToStart();
    if (const GameManager* gm = GameManager::Instance.Get()) {
        Hide(gm->PoolTable);
        Hide(gm->PlayerParentReff);
    }
    // Whatever the boss's cabin showed, only its first look stays.
    if (UpdateOfficeController::Instance && UpdateOfficeController::Instance->BossCabin_Parent) {
        eng::GameObject& cabin = *UpdateOfficeController::Instance->BossCabin_Parent;
        // Everything goes off first, then child 0 comes back on. The count is tested again because
        // an empty cabin has no child 0.
        for (int i = 0; i < cabin.ChildCount(); ++i) cabin.Child(i)->SetActive(false);
        if (cabin.ChildCount() > 0) cabin.Child(0)->SetActive(true);
    }
    PushAnalyticsData();
}

void Prank9_FireController::ShowGrp1() {
    Hide(Group0);
    Show(Group1);
}

void Prank9_FireController::ShowExtro() {
    Hide(Group4);
    Hide(Group5);
    Show(Group6);
    Show(BossLeaveText);
}

void Prank9_FireController::ShowLevelComplete() {
    // Only 1 wins. Any other value loses, including one left from before an answer was given.
    if (Status == 1)
        Win(&LevelProgressIndex);
    else
        Lose();
}

// Rope stores 1 and oil stores 2, the values ShowLevelComplete tells apart later.
void Prank9_FireController::StageTwoSwapped(bool rope) { Status = rope ? 1 : 2; }

ENG_REFLECT_IMPL(Prank9_FireController, GroupTimelinePrank,
                 ENG_FIELDS(Group0, Group6, BossSpeakText, BossLeaveText, FanTemp, Status),
                 ENG_METHODS(TapToStartBtnClick, StartLevel, ShowGrp1, ShowExtro, ShowLevelComplete, PlayBossAngry))
