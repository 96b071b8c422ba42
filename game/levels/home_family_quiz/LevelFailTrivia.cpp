/*
 * Shows the outcome of a failed quiz and carries out the player's choice. OnEnable reads the
 * answers from the quiz and the coins from the game manager each time the page is enabled.
 * Continue books the level as complete, moves the saved progress on and reloads the scene; Retry
 * waits for the video's reward, books a failure and reloads with the level number unchanged. Both
 * choices hand their result to the reloaded scene through GameManager and the analytics start
 * data.
 */
#include "game/levels/home_family_quiz/LevelFailTrivia.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/levels/home_family_quiz/TriviaController_1.h"

namespace {
using Analytics = MyAnalyticsManager;

void ReloadScene() { eng::Engine::Current().Scenes().ReloadActive(); }
}  // namespace

void LevelFailTrivia::OnEnable() {
    const TriviaController_1* quiz = TriviaController_1::Instance.Get();
    for (int k = 0; k < 3; ++k) {
        // A short list or an empty entry gives null, so a badly filled page logs a warning and
        // still shows its other marks.
        eng::GameObject* slot = k < static_cast<int>(TickMarksObject.size()) ? TickMarksObject[k].Get() : nullptr;
        if (!slot || slot->ChildCount() < 2) {
            eng::Log::Warning(eng::Str("LevelFailTrivia: `TickMarksObject` ", k, " is missing or lacks its marks"));
            continue;
        }
        // Only a status of 1 counts as right. A missing quiz, a short status list or another value
        // shows the second mark.
        const bool right = quiz && k < static_cast<int>(quiz->AnswersStatus.size()) && quiz->AnswersStatus[k] == 1;
        slot->Child(0)->SetActive(right);
        slot->Child(1)->SetActive(!right);
    }
    if (GameCoinsText && GameManager::Instance)
        GameCoinsText->SetText(std::to_string(GameManager::Instance->GameCoins));
}

void LevelFailTrivia::ContinueBtnClick() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // Reported before CurrentLevel goes up, so the event carries the level just played and the way
    // it was started.
    Analytics::Analytics_LevelComplete(gm.CurrentLevel, Analytics::EventMissionType::Levels,
                                       Analytics::levelEventData.startedType);
    gm.BarPercentage = 0;
    ++gm.TriviaLevelBarCount;
    gm.SaveGameData();
    GameManager::TriviaLevelPlaying = false;
    ++gm.TriviaLevelsCompleted;
    ++gm.CurrentLevel;
    // Built after the increment: finishing level 7 leaves start data for level 8, marked as new.
    Analytics::levelEventData = {gm.CurrentLevel, Analytics::EventMissionStartedType::New};
    gm.MidPathCompleted = false;
    eng::Log::Info(eng::Str("Next Level is ---------------------------------------: ", gm.CurrentLevel));
    ++gm.TotalLevelsPlayed;
    // The playing index counts from one and the bars from zero, so index 3 fills bar 2. An index
    // of 0 gives -1, which the range check below turns into a warning.
    const int chapter = gm.StoryLevelPlayingIndex - 1;
    if (!gm.StoryLockUnlockStatus.empty() && gm.StoryLockUnlockStatus[0] != 0) {
        if (chapter >= 0 && chapter < static_cast<int>(gm.StoryFillBarStatus.size()))
            ++gm.StoryFillBarStatus[chapter];
        else
            eng::Log::Warning(eng::Str("LevelFailTrivia: no chapter bar ", chapter, "; the chapter bar stays"));
    }
    // Called once the chapter bar has grown and before the second save, which also stores the
    // counters raised since the first one.
    gm.CallNextStoryifDone();
    gm.SaveGameData();
    ReloadScene();
}

void LevelFailTrivia::RetryButtonClick() {
    eng::Log::Info("Show Trivia Replay Rewarded Video Ad here");
    // The reward callback may run after this page has gone, so it holds a reference that it can
    // test instead of a bare this.
    eng::Ref<LevelFailTrivia> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::triviafailed_tryagain, [self] {
        if (self) self->TriviaLevelReplay_VideoSuccess();
    });
}

void LevelFailTrivia::TriviaLevelReplay_VideoSuccess() {
    const int level = GameManager::Instance ? GameManager::Instance->CurrentLevel : 0;
    // The failure must be sent before the next line replaces startedType, or the event would
    // report a retry instead of how this attempt began.
    Analytics::Analytics_LevelFail(level, Analytics::EventMissionType::Levels, Analytics::levelEventData.startedType);
    Analytics::levelEventData = {level, Analytics::EventMissionStartedType::Retry};
    // The flag is static, so it outlives this page and is still set after the reload.
    GameManager::TriviaLevelPlaying = true;
    ReloadScene();
}

ENG_REFLECT_IMPL(LevelFailTrivia, eng::Behaviour, ENG_FIELDS(GameCoinsText, TickMarksObject),
                 ENG_METHODS(ContinueBtnClick, RetryButtonClick, TriviaLevelReplay_VideoSuccess))
