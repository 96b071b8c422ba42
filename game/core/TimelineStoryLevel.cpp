/*
 * Ties a level's timeline to the tap-to-start button. `StartLevel` shows the first group,
 * `PauseNow` holds the timeline and brings up the button, and `TapToStartClick` hides the button,
 * resumes the timeline and starts the sequence. Each caller passes its own timeline, which may be
 * null.
 */
#include "game/core/TimelineStoryLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SoundManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/UIManager.h"

void TimelineStoryLevel::StartLevel(const eng::Ref<eng::GameObject>& Group1) {
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    GameManager::Instance->InitialCameraAngle();
    if (Group1) Group1->SetActive(true);
}

void TimelineStoryLevel::PauseNow(eng::TimelinePlayer* PlayableDir_1) {
    if (PlayableDir_1) {
        PlayableDir_1->Pause();
    } else {
        eng::Log::Warning("level script: `PlayableDir_1` is not set; nothing to pause");
    }
    // Shown even when there was no timeline to pause, so the player can still begin the level.
    TapToStartOpening::ShowTapToStart();
}

void TimelineStoryLevel::TapToStartClick(eng::Component& level, eng::TimelinePlayer* PlayableDir_1,
                                         eng::Task firstSequence, const Tap& tap) {
    GameManager& gm = *GameManager::Instance;
    TapToStartOpening::HideTapToStart();
    if (gm.PlayerAnimReff) gm.PlayerAnimReff->SetInteger("Equals", 7);
    if (gm.BossAnimReff) gm.BossAnimReff->SetInteger("Equals", 4);
    if (PlayableDir_1) PlayableDir_1->Resume();
    if (tap.fastForward) gm.ShowFastForwardBtn();
    // Comes before the sequence starts, so the sequence can later hide this speech or replace it.
    if (tap.firstSpeech) tap.firstSpeech->SetActive(true);
    if (firstSequence.Valid()) level.StartSequence(std::move(firstSequence));
    if (LevelController::Instance) LevelController::Instance->PushTheAnalytics();
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}
