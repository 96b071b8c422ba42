/*
 * Runs a story level in which timelines carry the scenes and this class handles texts, answers and
 * results. The timeline signals show and hide the bubbles and open the two answer panels. Each
 * answer goes through HideAllOptions, which closes the panel and starts a coroutine that switches
 * to another group or resumes the paused scene. ShowForget ends on the complete page and
 * ShowLoveYou on the fail page, while ShowGoToHim leads to the second answers.
 */
#include "game/levels/bosslife/StayAwayController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/OptionPulse.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/core/UIManager.h"

eng::Ref<StayAwayController> StayAwayController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { StayAwayController::Instance = nullptr; });
}  // namespace

void StayAwayController::Awake() { Instance = this; }

// The warning timeline plays by its own setting; the level only clears the office away.
void StayAwayController::Start() {
    LevelScript::Start();
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (!gm) return;
    gm->ShowHidePlayerBossCam(false, false, false);
    Show(Group1);
}

void StayAwayController::TapToStartClick() {
    // The empty task means that no sequence follows the tap; resuming the timeline below moves the
    // level on.
    TapToStartOpening::TapToStartClick(*this, {});
    if (PlayableDir) PlayableDir->Resume();
    const eng::Ref<GameManager> gm = GameManager::Instance;
    Show(gm->SkipButton);
    gm->ShowFastForwardBtn();
}

// ---- timeline signals ----

void StayAwayController::StopTimelinePlayer() { TimelineStoryLevel::PauseNow(PlayableDir.Get()); }

void StayAwayController::PlayTimelinePlayer() {
    if (PlayableDir) PlayableDir->Play();
}

void StayAwayController::ShowWarningText() { Show(GirlWarningText); }

void StayAwayController::ShowFirstOptions() {
    Hide(GirlWarningText);
    ShowPanel(0);
    // Ends any fast-forward before the player has to choose; ShowSecondOptions does the same.
    GameManager::Instance->GameNormalSpeed();
}

void StayAwayController::ShowSecondOptions() {
    // The second scene is held here while the player chooses; ShowLoveYou resumes it 1.5 s after
    // the answer.
    if (PlayableDir2) PlayableDir2->Pause();
    ShowPanel(1);
    GameManager::Instance->GameNormalSpeed();
}

// Picked by the answer; before any answer it is the first line's.
void StayAwayController::ShowStillLoveText() {
    // Any value other than 1 selects the second line.
    Show(TempIndex == 1 ? StillLoveText : LetsGetTogetherText);
    GameManager::Instance->ShowFastForwardBtn();
}

void StayAwayController::ShowIamInLoveText() {
    // Both possible lines are hidden, so this does not depend on which one TempIndex picked.
    Hide(StillLoveText);
    Hide(LetsGetTogetherText);
    Show(IAMInLoveWithHer);
}

void StayAwayController::HideInLove() { Hide(IAMInLoveWithHer); }

// This bubble stays until ShowForget hides it at the end of its scene.
void StayAwayController::ShowDoneText() { Show(PAReplayText); }

// ---- answers ----

void StayAwayController::HideAllOptions(const ObjectRef& OtherButton, eng::Task outcome) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    StartSequence(std::move(outcome));
    ButtonSound();
}

void StayAwayController::ForgetHimBtnClick(ObjectRef OtherButton) { HideAllOptions(OtherButton, ShowForget()); }
void StayAwayController::GoToHimBtnClick(ObjectRef OtherButton) { HideAllOptions(OtherButton, ShowGoToHim()); }

void StayAwayController::StillLoveYouBtnClick(ObjectRef OtherButton) {
    // The choice is stored before the sequence starts because ShowStillLoveText reads it later to
    // pick the line. Both answers share ShowLoveYou, so TempIndex is all that tells them apart.
    TempIndex = 1;
    HideAllOptions(OtherButton, ShowLoveYou());
}

void StayAwayController::LetsGetBtnClick(ObjectRef OtherButton) {
    TempIndex = 2;
    HideAllOptions(OtherButton, ShowLoveYou());
}

// ---- sequences ----

eng::Task StayAwayController::ShowForget() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Hide(Group1);
    Show(Group2);
    gm->ShowFastForwardBtn();
    // Gives the second group 4 s on screen; the complete page opens 5.5 s after the answer.
    co_await eng::Wait(4.0);
    Hide(PAReplayText);
    UIManager::Instance->ShowLevelCompletePage();
}

// The go-to-him scene's own timeline plays on until it opens the second answers.
eng::Task StayAwayController::ShowGoToHim() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await eng::Wait(1.5);
    Hide(Group1);
    Show(Group3);
    gm->ShowFastForwardBtn();
}

eng::Task StayAwayController::ShowLoveYou() {
    co_await eng::Wait(1.5);
    if (PlayableDir2) PlayableDir2->Resume();
    // Leaves the resumed scene 6 s to play, so the fail page opens 7.5 s after either answer.
    co_await eng::Wait(6.0);
    UIManager::Instance->ShowLevelFailPage();
}

ENG_REFLECT_IMPL(StayAwayController, LevelScript,
                 ENG_FIELDS(GirlWarningText, PAReplayText, StillLoveText, LetsGetTogetherText, IAMInLoveWithHer, Group1,
                            Group2, Group3, PlayableDir, PlayableDir2, TempIndex),
                 ENG_METHODS(TapToStartClick, StopTimelinePlayer, PlayTimelinePlayer, ShowWarningText, ShowFirstOptions,
                             ShowSecondOptions, ShowStillLoveText, ShowIamInLoveText, HideInLove, ShowDoneText,
                             ForgetHimBtnClick, GoToHimBtnClick, StillLoveYouBtnClick, LetsGetBtnClick, ShowForget,
                             ShowGoToHim, ShowLoveYou))
