/*
 * Carries a prank from its opening through its stages to a win or a loss. An opening ends in
 * `BeginPlay`, `OpenStage` then shows a panel with its prompt at normal speed, and an answer
 * starts two sequences side by side: the exit that clears the prompts and offers fast-forward
 * again, and the outcome that ends or continues the level. The checkpoint belongs to the caller
 * and is changed only through the pointer passed in.
 */
#include "game/levels/common/PrankLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

void PrankLevel::BeginPrankLevel(const std::string& playerController, const std::string& bossController) {
    GameManager::PrankLevelPlaying = true;
    LoadControllers(playerController, bossController);
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(true, true, true);
}

void PrankLevel::ShowTapToStartButton() { TapToStartOpening::ShowTapToStart(); }

void PrankLevel::BeginPlay(bool fastForward) {
    // Done before the manager is looked up, so the tap button goes even when there is no skip
    // button to show.
    TapToStartOpening::HideTapToStart();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    Show(gm->SkipButton);
    if (fastForward) gm->ShowFastForwardBtn();
}

void PrankLevel::AdjustAllPositions(int playerMarker, int bossMarker, int cameraMarker) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetPosRotation(gm->PlayerParentReff, playerMarker);
    SetPosRotation(gm->BossParentReff, bossMarker);
    SetPosRotation(gm->CameraReff, cameraMarker);
}

void PrankLevel::StopPlayable() {
    if (Director)
        Director->Pause();
    else
        eng::Log::Warning("prank level: `Director` is not set; nothing to pause");
    // The level's own version is found by its reflected name, not by a virtual call, so a level's
    // `ShowTapToStart` takes effect only if it is listed in its `ENG_METHODS`.
    if (GetClass().FindMethod("ShowTapToStart"))
        eng::CallMethod(*this, "ShowTapToStart");
    else
        ShowTapToStartButton();
}

// Play is set up before the timeline resumes, so the tap button is already gone when the scene
// moves on.
void PrankLevel::ResumeAfterTap(bool fastForward) {
    BeginPlay(fastForward);
    if (Director) Director->Resume();
    PushAnalyticsData();
}

void PrankLevel::BossCalling() { PhoneCallOpening::BossCalling(); }

void PrankLevel::LiftTheCall(eng::Task liftTheCallNow) {
    PhoneCallOpening::LiftTheCall(*this, CallButton, std::move(liftTheCallNow));
}

void PrankLevel::PushAnalyticsData() {
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

void PrankLevel::OpenStage(int stage, int32_t* LevelProgressIndex) {
    ShowPanel(stage);
    // Any stage but 0 shows `Message_2`, while the checkpoint is written for stage 1 alone; stage
    // 0 leaves the stored value as it is.
    Show(stage == 0 ? Message_1 : Message_2);
    if (SpeedControl && GameManager::Instance) GameManager::Instance->GameNormalSpeed();
    if (LevelProgressIndex && stage == 1) *LevelProgressIndex = 1;
}

void PrankLevel::Answer(ObjectRef OtherButton, eng::Task outcome) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(std::move(outcome));
    ButtonSound();
}

// This form bypasses `HideAllOptions`, so `HidePrompts` is told to take the panels away too. With
// three buttons and index 1, child 1 pulses while children 0 and 2 vanish at once; an index
// outside the set hides them all.
void PrankLevel::AnswerOfThree(const ObjectRef& buttons, int index, eng::Task outcome) {
    StartSequence(HidePrompts(true));
    if (buttons) {
        for (int i = 0; i < buttons->ChildCount(); ++i) {
            if (i == index)
                OptionPulse::PulseButton(buttons->Child(i));
            else
                buttons->Child(i)->SetActive(false);
        }
    }
    // A choice may come without an outcome: an empty task is skipped, and the exit and the click
    // still happen.
    if (outcome.Valid()) StartSequence(std::move(outcome));
    ButtonSound();
}

void PrankLevel::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(HidePrompts());
}

eng::Task PrankLevel::HidePrompts(bool panelsToo) {
    // What follows is read after the wait, so changes to `ExitAlsoHides` or the speed flags in the
    // meantime still count, and the manager is looked up only then.
    co_await eng::Wait(OptionPulse::kHideAfter);
    if (panelsToo) HideAll(OptionsArray);
    Hide(Message_1);
    Hide(Message_2);
    HideAll(ExitAlsoHides);
    if (SpeedControl && ExitFastForward && GameManager::Instance) GameManager::Instance->ShowFastForwardBtn();
}

// The checkpoint is cleared even when no page can be shown; null means the level keeps none.
void PrankLevel::Win(int32_t* LevelProgressIndex) {
    if (LevelProgressIndex) *LevelProgressIndex = 0;
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelCompletePage();
    else
        eng::Log::Error("prank level: no UIManager in the scene; the win is not shown");
}

void PrankLevel::Lose() {
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelFailPage();
    else
        eng::Log::Error("prank level: no UIManager in the scene; the loss is not shown");
}

ENG_REFLECT_IMPL(PrankLevel, LevelScript, ENG_FIELDS(Message_1, Message_2, CallButton, BossMainText, Director),
                 ENG_METHODS(PushAnalyticsData, HideAllOptions, StopPlayable, PauseNow, BossCalling))
