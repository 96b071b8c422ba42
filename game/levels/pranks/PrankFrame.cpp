/*
 * Carries out the steps that prank levels have in common, as static calls that reach the scene
 * through the `GameManager`, `LevelController`, `UIManager` and `SoundManager` singletons. A level
 * prepares its rigs, shows the tap prompt, begins play, opens its stages and then wins or loses.
 * The checkpoint index stays with the caller and comes in as a pointer, where null stands for a
 * level without one. Where a singleton or panel is checked and found missing, the step is skipped,
 * in several cases with a log entry.
 */
#include "game/levels/pranks/PrankFrame.h"

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/SoundManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

namespace {
void SetShown(const PrankFrame::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An empty path is a request to keep the present controller, so it returns without a message. A
// rig without an animator gives a warning and a path that loads nothing gives an error; in both
// cases the rig is left as it was.
void LoadController(const eng::Ref<eng::Animator>& animator, const std::string& path, const char* rig) {
    if (path.empty()) return;
    if (!animator) {
        eng::Log::Warning(eng::Str("prank level: the ", rig, " rig has no animator; \"", path, "\" is not loaded"));
        return;
    }
    std::shared_ptr<eng::AnimatorController> controller = eng::Resources::Load<eng::AnimatorController>(path);
    if (!controller) {
        eng::Log::Error(
            eng::Str("prank level: no animation controller \"", path, "\"; the ", rig, " rig keeps the one it has"));
        return;
    }
    animator->SetController(std::move(controller));
}
}  // namespace

void PrankFrame::BeginPrankLevel(const std::string& playerController, const std::string& bossController,
                                 bool showPlayer, bool showBoss, bool showCamera) {
    // Set before the manager is looked up, so the flag holds even when the scene has no
    // `GameManager` and the rest is skipped.
    GameManager::PrankLevelPlaying = true;
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        eng::Log::Error("prank level: no GameManager in the scene; the rigs are not prepared");
        return;
    }
    LoadController(gm->PlayerAnimReff, playerController, "player");
    LoadController(gm->BossAnimReff, bossController, "boss");
    gm->ShowHidePlayerBossCam(showPlayer, showBoss, showCamera);
}

void PrankFrame::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void PrankFrame::BeginPlay(bool fastForward) {
    TapToStartOpening::HideTapToStart();
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetShown(gm->SkipButton, true);
    if (fastForward) gm->ShowFastForwardBtn();
}

void PrankFrame::PushAnalyticsData() {
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
}

void PrankFrame::OpenStage(const ObjectList& OptionsArray, int stage, const ObjectRef& message,
                           int32_t* LevelProgressIndex) {
    // An empty slot fails this test just like an index out of range: with two panels, stage 2 is
    // logged, and the prompt and the speed below are still handled.
    if (stage >= 0 && stage < static_cast<int>(OptionsArray.size()) && OptionsArray[stage]) {
        OptionsArray[stage]->SetActive(true);
    } else {
        eng::Log::Error(eng::Str("prank level: `OptionsArray` has no panel ", stage, " (", OptionsArray.size(),
                                 " set); the stage opens without its answers"));
    }
    SetShown(message, true);
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
    // Stages count from 0, so the checkpoint is written when the second one opens; opening stage 0
    // does not move it back.
    if (LevelProgressIndex && stage == 1) *LevelProgressIndex = 1;
}

// The parameters are taken by value because the coroutine outlives the call: `messages` is read
// after the wait, when a reference to the caller's list could be dangling.
eng::Task PrankFrame::HideAllOptions(ObjectRef OtherButton, ObjectList OptionsArray, ObjectList messages) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    co_await eng::Wait(OptionPulse::kHideAfter);
    for (const ObjectRef& message : messages) SetShown(message, false);
    if (GameManager::Instance) GameManager::Instance->ShowFastForwardBtn();
}

void PrankFrame::Win(int32_t* LevelProgressIndex) {
    // Cleared even when there is no `UIManager` to show the page, so the next start of the level
    // is from the beginning and not at stage 2.
    if (LevelProgressIndex) *LevelProgressIndex = 0;
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelCompletePage();
    else
        eng::Log::Error("prank level: no UIManager in the scene; the win is not shown");
}

void PrankFrame::Lose() {
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelFailPage();
    else
        eng::Log::Error("prank level: no UIManager in the scene; the loss is not shown");
}

void PrankFrame::ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}
