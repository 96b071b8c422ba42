/*
 * Advances the game's progress when the reward page is enabled, then pays the player through one
 * of two buttons. OnEnable updates counters, texts and promotion on the shared GameManager and
 * saves them, so each activation counts as one more level. Both payment handlers end in Pay, which
 * saves the new balance first and then animates it; the end of that tween reloads the active
 * scene. A second group of handlers hides the page without a reload.
 */
#include "game/core/RewardsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Saturate.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/UiRefs.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/MyAnalyticsManager.h"

namespace {
// Each step of SalaryRange adds 50 to the base. At range 2 the page shows 300 as the old salary,
// 350 as the new one and 200 as the coins earned.
int Salary(const GameManager& gm, int base) { return gm.SalaryRange * 50 + base; }
}  // namespace

void RewardsController::OnEnable() {
    if (!GameManager::Instance) {
        eng::Log::Error("RewardsController: no GameManager in the scene; the trivia reward page does nothing");
        return;
    }
    GameManager& gm = *GameManager::Instance;
    MyAdsManager::OnLevelEnd();
    if (!gm.StoryLockUnlockStatus.empty() && gm.StoryLockUnlockStatus[0] != 0) {
        // StoryLevelPlayingIndex counts from 1 and the bars from 0, so 3 raises bar 2. An index of
        // 0 gives -1, which fails the range check and is logged instead of written.
        const int bar = gm.StoryLevelPlayingIndex - 1;
        if (bar >= 0 && bar < static_cast<int>(gm.StoryFillBarStatus.size()))
            ++gm.StoryFillBarStatus[bar];
        else
            eng::Log::Warning(eng::Str("RewardsController: `StoryLevelPlayingIndex` ", gm.StoryLevelPlayingIndex,
                                       " names no chapter bar"));
        gm.SaveGameData();
    }

    if (CoinEff) CoinEff->SetEnabled(false);
    uirefs::SetText(TotalCoins, eng::Str("$ ", gm.GameCoins));
    uirefs::SetInteractable(DoubleRewardBtn, true);
    uirefs::SetInteractable(ContinueBtn, true);

    uirefs::SetText(OldSalaryTxt, eng::Str("$ ", Salary(gm, 200), "/day"));
    uirefs::SetText(NewSalaryTxt, eng::Str("$ ", Salary(gm, 250), "/day"));
    uirefs::SetText(CoinsEarnedTxt, eng::Str("$ ", Salary(gm, 100)));

    ++gm.CurrentLevel;
    gm.MidPathCompleted = false;
    eng::Log::Info(eng::Str("Next Level is ---------------------------------------: ", gm.CurrentLevel));
    ++gm.TotalLevelsPlayed;
    ++gm.TriviaLevelBarCount;
    ++gm.TriviaLevelsCompleted;
    // Saves the raised counters before the story check and the promotion step;
    // IncreasePA_Promotion saves again after its own changes.
    gm.SaveGameData();
    gm.CallNextStoryifDone();
    // CurrentLevel has already been raised above, so the first promotion step comes when it goes
    // from 6 to 7.
    if (gm.CurrentLevel > 6) IncreasePA_Promotion();
    MyAnalyticsManager::Analytics_LevelComplete(gm.CurrentLevel, MyAnalyticsManager::EventMissionType::Levels,
                                                MyAnalyticsManager::levelEventData.startedType);
}

void RewardsController::OnDisable() {
    if (CoinEff) CoinEff->SetEnabled(false);
}

void RewardsController::IncreasePA_Promotion() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // Runs before PromoteVal is read, so anything this call changes there counts in the sum below.
    gm.IncreasePromotion();
    gm.PromotionFillValue += gm.PromoteVal;
    // Keeps the bar from passing full: 90 plus a step of 15 would be 105 and is stored as 100.
    if (gm.PromotionFillValue > 99) gm.PromotionFillValue = 100;
    eng::Log::Info(eng::Str(gm.PlayerPromotionIndex, " ****** Fill Value ********** ", gm.PromotionFillValue,
                            "----IncreasedValue-----", gm.PromoteVal));
    gm.SaveGameData();
}

// ---- payment ----

void RewardsController::ContinueBtnClicked() {
    if (GameManager::Instance) Pay(Salary(*GameManager::Instance, 100));
}

void RewardsController::RewardBtnClicked() {
    // The callback may run after this component is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    eng::Ref<RewardsController> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::trivia_completed, [self] {
        if (self) self->RewardVideoSuccess();
    });
}

void RewardsController::RewardVideoSuccess() {
    // The video pays a flat 400 more than the plain button at the same range: at SalaryRange 2
    // that is 600 against 200.
    if (GameManager::Instance) Pay(Salary(*GameManager::Instance, 500));
}

void RewardsController::Pay(int amount) {
    // Dereferenced without a check, so a caller must make sure that GameManager exists, as both
    // payment handlers do.
    GameManager& gm = *GameManager::Instance;
    if (CoinEff) {
        // Set before enabling, so the effect has its zero delay from the moment it starts.
        CoinEff->DelayTime = 0;
        CoinEff->SetEnabled(true);
    }
    // Taken before the sum, because the count-up needs the old balance as its starting value. The
    // saturated sum stops at the int limit instead of wrapping to a negative balance.
    const int before = gm.GameCoins;
    gm.GameCoins = eng::SaturatedAdd(gm.GameCoins, amount);
    // The count waits 1.5 seconds and runs for 2, so the scene reloads about 3.5 seconds after the
    // payment. Both callbacks are given by name, so renaming either method means changing these
    // strings and the ENG_METHODS list too.
    eng::Tween::Value(*this, static_cast<float>(before), static_cast<float>(gm.GameCoins), 2.0f)
        .SetDelay(1.5f)
        .SetEase(eng::Ease::OutExpo)
        .OnUpdate(*this, "changeMotionBlur2")
        .OnComplete(*this, "TweenCompleteCoins");
    uirefs::SetInteractable(AcceptButtonClicked, false);
    uirefs::SetInteractable(DoubleButtonClicked, false);
    // Saves the full new balance now, not when the count ends, so the payment does not depend on
    // the animation finishing.
    gm.SaveGameData();
}

void RewardsController::TweenCompleteCoins() { eng::Engine::Current().Scenes().ReloadActive(); }

void RewardsController::changeMotionBlur2(float value) {
    // The cast drops the fraction, so a tween value of 250.9 shows as $250. Only the text changes
    // here; GameCoins already holds the final sum.
    uirefs::SetText(TotalCoins, eng::Str("$", static_cast<int>(value)));
}

// ---- handlers the scene may bind; nothing in code calls them ----

void RewardsController::HidePage() {
    if (GameManager::Instance) uirefs::SetActive(GameManager::Instance->RewardsObject, false);
    // No scene reload follows on this path, so the in-game text is refreshed here.
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
}

void RewardsController::ContinueBtnClick() {
    HidePage();
    GameManager::TriviaLevelPlaying = false;
}

void RewardsController::TweenComp() { HidePage(); }

void RewardsController::changeMotionBlur(float value) {
    uirefs::SetText(EarnedCoins, eng::Str("$ ", static_cast<int>(value)));
}

void RewardsController::TweenCompCoin(float value) { changeMotionBlur2(value); }

void RewardsController::CoinsBtnClick() {}

ENG_REFLECT_IMPL(RewardsController, eng::Behaviour,
                 ENG_FIELDS(TotalCoins, EarnedCoins, PlayerNameText, DoubleRewardBtn, ContinueBtn, AcceptButtonClicked,
                            DoubleButtonClicked, CoinEff, OldSalaryTxt, NewSalaryTxt, CoinsEarnedTxt,
                            UnlockPlayerParent, UnlockOrnamentParent, TagParent, TagPosition),
                 ENG_METHODS(ContinueBtnClicked, RewardBtnClicked, RewardVideoSuccess, TweenCompleteCoins,
                             changeMotionBlur2, ContinueBtnClick, TweenComp, changeMotionBlur, TweenCompCoin,
                             CoinsBtnClick, IncreasePA_Promotion))
