// The in-level skip offer: a rewarded video that skips the level, paying nothing.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/MyAnalyticsManager.h"

namespace {
void SetPopupActive(bool active) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->SkipLevelPopup) gm->SkipLevelPopup->SetActive(active);
}
}  // namespace

void UIManager::SkipButtonClicked() {
    // The silence and the stopped time last until `SkipLevel_VideoSuccess` or `SkipNoButtonClick`
    // undoes them; the Yes click itself restores neither.
    eng::AudioDevice::SetListenerVolume(0.0f);
    SetPopupActive(true);
    eng::Time::SetTimeScale(0.0f);
}

void UIManager::SkipYesButtonClick() {
    eng::Log::Info("Show Skip Level Rewarded Video Ad here");
    eng::Ref<UIManager> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::level_skip, [self] {
        if (self) self->SkipLevel_VideoSuccess();
    });
}

void UIManager::SkipLevel_VideoSuccess() {
    // Time and sound come back before the game manager is tested, so a missing one cannot leave
    // the game frozen and mute.
    eng::Time::SetTimeScale(1.0f);
    eng::AudioDevice::SetListenerVolume(1.0f);
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // Comes first, so the chapter test and the analytics call below both see the level number
    // after the skip.
    gm.IncreaseLevel();
    gm.IncreaseTriviaBarPercentage();
    // Chapter bars count only from the first story's starting level onward.
    if (!gm.StartingLevelOfEachStory.empty() && gm.CurrentLevel >= gm.StartingLevelOfEachStory[0]) {
        // Chapters count from 1: chapter 1 fills slot 0, and an index of 0 gives -1, which the
        // range check rejects.
        const int slot = gm.StoryLevelPlayingIndex - 1;
        if (slot >= 0 && slot < static_cast<int>(gm.StoryFillBarStatus.size())) {
            // Stays at the maximum instead of overflowing.
            gm.StoryFillBarStatus[slot] = eng::SaturatedAdd(gm.StoryFillBarStatus[slot], 1);
        } else {
            eng::Log::Warning(eng::Str("UIManager: chapter ", gm.StoryLevelPlayingIndex,
                                       " has no bar in `StoryFillBarStatus`; the skip counts into none"));
        }
    }
    // Saved once the level, trivia bar and chapter bar have all been updated, and before the scene
    // reloads.
    gm.SaveGameData();
    SetPopupActive(false);
    gm.ShowDirectUpgradePage();
    MyAnalyticsManager::Analytics_LevelComplete(gm.CurrentLevel, MyAnalyticsManager::EventMissionType::Levels,
                                                MyAnalyticsManager::levelEventData.startedType);
    // Kept last, because the steps above still use objects of the scene being reloaded.
    eng::Engine::Current().Scenes().ReloadActive();
}

void UIManager::SkipNoButtonClick() {
    // Back to the player's own sound setting, which may be off.
    const float volume = GameManager::Instance && GameManager::Instance->Sound == 0 ? 0.0f : 1.0f;
    eng::AudioDevice::SetListenerVolume(volume);
    eng::Time::SetTimeScale(1.0f);
    SetPopupActive(false);
}
