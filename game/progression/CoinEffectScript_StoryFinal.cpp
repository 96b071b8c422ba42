/*
 * Pays a chapter's final reward in two steps. The click pays, marks the chapter's reward entries
 * 2, redraws the milestones through the map and saves; CashAddedCompleted, called when the
 * payout's count-up ends, swaps the cash object for the bar. Both steps work on the chapter in
 * StoryNumber.
 */
#include "game/progression/CoinEffectScript_StoryFinal.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"
#include "game/progression/StoryLineScript.h"
#include "game/progression/StoryProgress.h"

eng::Ref<CoinEffectScript_StoryFinal> CoinEffectScript_StoryFinal::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CoinEffectScript_StoryFinal::Instance = nullptr; });

bool HasRewards(int chapter) { return chapter >= 1 && chapter <= storyprogress::kChaptersWithRewards; }
}  // namespace

void CoinEffectScript_StoryFinal::Awake() { Instance = this; }

void CoinEffectScript_StoryFinal::CollectBtnClick(int index) {
    (void)index;
    // A null entry ends the click here, before anything is paid, marked or saved.
    if (!ClaimableEntry(storyprogress::kFinalReward)) return;
    // The callback is given by name, so the string has to match the method listed in ENG_METHODS
    // below.
    Pay(StoryLineScript::Instance->CoinsCountFinal).OnComplete(*this, "CashAddedCompleted");
    GameManager& gm = *GameManager::Instance;
    if (HasRewards(StoryNumber)) {
        std::vector<int32_t>& rewards = *storyprogress::Rewards(gm, StoryNumber);
        for (int32_t& reward : rewards) reward = 2;
        // The milestones on the bar that comes back read collected, not claimable.
        StoryLineScript& map = *StoryLineScript::Instance;
        map.AdjustRewards(storyprogress::Percent(gm, StoryNumber), *map.MilestonesOf(StoryNumber), rewards);
    }
    gm.SaveGameData();
}

void CoinEffectScript_StoryFinal::CashAddedCompleted() {
    StoryLineScript* map = StoryLineScript::Instance.Get();
    // The count-up ends some time after the click, so the map and the manager are tested again
    // rather than assumed.
    if (!map || !GameManager::Instance || !HasRewards(StoryNumber)) return;
    const size_t k = static_cast<size_t>(StoryNumber - 1);
    // Each list is checked by itself: chapter 2 uses entry 1 of both, and a list that is too short
    // is skipped.
    if (k < map->FinalBarObject.size()) uirefs::SetActive(map->FinalBarObject[k], true);
    if (k < map->FinalCashObject.size()) uirefs::SetActive(map->FinalCashObject[k], false);
    GameManager::Instance->SaveGameData();
}

ENG_REFLECT_IMPL(CoinEffectScript_StoryFinal, StoryRewardFlight, ENG_FIELDS(),
                 ENG_METHODS(CollectBtnClick, CashAddedCompleted))
