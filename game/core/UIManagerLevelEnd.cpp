// The level-end entry points: every call asks for its advert, the first one past it ends the level.
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"

namespace {
// Both flags are static and nothing here clears them: while either is true, further level ends are
// ignored.
bool LevelAlreadyEnded() { return GameManager::LevelCompletedBool || GameManager::LevelFailedBool; }
}  // namespace

void UIManager::BeginResult(bool goodMeter) {
    // Set ahead of the delayed `ShowLC`, so the value is ready when the result page turns on.
    LevelCompletePage::Completed_GoodPA = goodMeter;
    if (GameManager::Instance) {
        GameManager& gm = *GameManager::Instance;
        gm.StartSequence(gm.ShowConfiteEffect());
    }
    // Wins and losses both go to `ShowLC`, half a second later. It is called by name, so a rename
    // must change this string too.
    Invoke("ShowLC", 0.5f);
}

void UIManager::ShowLevelCompletePage() {
    // The callback may run after this object is gone; the reference can be tested for that, a
    // plain `this` could not.
    eng::Ref<UIManager> self(this);
    MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Level_Completed, [self] {
        // Tested inside the callback, not before the advert: if two ends are asked for, the first
        // callback to arrive decides the outcome.
        if (!self || LevelAlreadyEnded()) return;
        GameManager::LevelCompletedBool = true;
        // An ordinary win passes true, a won prank false.
        self->BeginResult(!GameManager::PrankLevelPlaying);
    });
}

void UIManager::ShowLevelFailPage() {
    eng::Ref<UIManager> self(this);
    MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Level_Completed, [self] {
        if (!self || LevelAlreadyEnded()) return;
        eng::Log::Info(eng::Str("GameManager.PrankLevelPlaying : ", GameManager::PrankLevelPlaying ? "True" : "False"));
        GameManager::LevelFailedBool = true;
        // A lost prank was a kind act: it fills the angel meter.
        self->BeginResult(GameManager::PrankLevelPlaying);
    });
}

void UIManager::ShowLC() {
    SetPageActive(kResultPage, true);
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
}

void UIManager::ShowLF() {
    SetPageActive(kFailPage, true);
    if (GameManager::Instance) GameManager::Instance->GameNormalSpeed();
}

void UIManager::ShowLevelFailTrivia() {
    eng::Ref<UIManager> self(this);
    MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Trivia_Fail, [self] {
        if (!self || LevelAlreadyEnded()) return;
        GameManager::LevelFailedBool = true;
        // Skips `BeginResult`: the fail page replaces the others at once, with no effect and no
        // delay.
        self->HideAllPages();
        self->SetPageActive(kTriviaFailPage, true);
    });
}
