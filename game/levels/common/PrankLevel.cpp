#include "game/levels/common/PrankLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

void PrankLevel::BeginPrankLevel(const std::string& playerController, const std::string& bossController) {
    GameManager::PrankLevelPlaying = true;
    LoadControllers(playerController, bossController);
    if (GameManager::Instance) GameManager::Instance->ShowHidePlayerBossCam(true, true, true);
}

void PrankLevel::ShowTapToStartButton() { TapToStartOpening::ShowTapToStart(); }

void PrankLevel::BeginPlay(bool fastForward) {
    TapToStartOpening::HideTapToStart();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    Show(gm->SkipButton);
    if (fastForward) gm->ShowFastForwardBtn();
}

void PrankLevel::PushAnalyticsData() {
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

void PrankLevel::OpenStage(int stage, int32_t* LevelProgressIndex) {
    ShowPanel(stage);
    Show(stage == 0 ? Message_1 : Message_2);
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
    if (LevelProgressIndex && stage == 1) *LevelProgressIndex = 1;
}

void PrankLevel::Answer(ObjectRef OtherButton, eng::Task outcome) {
    HideAllOptions(std::move(OtherButton));
    StartSequence(std::move(outcome));
    ButtonSound();
}

void PrankLevel::HideAllOptions(ObjectRef OtherButton) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(HidePrompts());
}

eng::Task PrankLevel::HidePrompts() {
    co_await eng::Wait(OptionPulse::kHideAfter);
    Hide(Message_1);
    Hide(Message_2);
    if (GameManager::Instance) GameManager::Instance->ShowFastForwardBtn();
}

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

ENG_REFLECT_IMPL(PrankLevel, LevelScript, ENG_FIELDS(Message_1, Message_2, CallButton, BossMainText),
                 ENG_METHODS(PushAnalyticsData, HideAllOptions))
