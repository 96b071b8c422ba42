/*
 * Holds the steps that both cake levels reuse and finds the level that is live. The timeline is
 * paused by `PauseTimeline` and continued by `ResumeOnTap`, and an answer becomes a running
 * sequence through `Answer`. The turntable's switch is only a flag here; the cake reads it in its
 * own update.
 */
#include "game/levels/home_family_quiz/CakeLevel.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/OptionPulse.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/TimelineStoryLevel.h"
#include "game/levels/home_family_quiz/CakeController.h"
#include "game/levels/home_family_quiz/CakeController_Boss.h"

CakeLevel* CakeLevel::Running() {
    if (CakeController::Instance) return CakeController::Instance.Get();
    if (CakeController_Boss::Instance) return CakeController_Boss::Instance.Get();
    return nullptr;
}

void CakeLevel::StopCakeNow() { CanRotateCake = false; }

void CakeLevel::StartCakeNow() { CanRotateCake = true; }

void CakeLevel::PlayTimelinePlayer() {
    if (PlayableDir) PlayableDir->Resume();
}

void CakeLevel::ShowTapToStart() { TapToStartOpening::ShowTapToStart(); }

void CakeLevel::PauseTimeline() { TimelineStoryLevel::PauseNow(PlayableDir.Get()); }

void CakeLevel::ResumeOnTap() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // Without a game manager the tap does nothing at all, so the timeline stays paused too.
    if (!gm) return;
    TapToStartOpening::TapToStartClick(*this, eng::Task());
    if (PlayableDir) PlayableDir->Resume();
    Show(gm->SkipButton);
    gm->ShowFastForwardBtn();
}

void CakeLevel::Answer(const ObjectRef& OtherButton, eng::Task outcome) {
    OptionPulse::HideAllOptions(OtherButton, OptionsArray);
    // The task is moved, so `outcome` must not be used after this. The outcomes of both levels
    // wait 1.5 s first, which lets the panels hide at 1 s before the scene changes.
    StartSequence(std::move(outcome));
    ButtonSound();
}

ENG_REFLECT_IMPL(CakeLevel, LevelScript, ENG_FIELDS(ClickButton, DoneButton, PlayableDir, CanRotateCake),
                 ENG_METHODS(StopCakeNow, StartCakeNow, PlayTimelinePlayer, ShowTapToStart))
