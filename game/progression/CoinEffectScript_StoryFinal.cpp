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
    if (!ClaimableEntry(storyprogress::kFinalReward)) return;
    Pay(StoryLineScript::Instance->CoinsCountFinal).OnComplete(*this, "CashAddedCompleted");
    GameManager& gm = *GameManager::Instance;
    if (HasRewards(StoryNumber)) {
        for (int32_t& reward : *storyprogress::Rewards(gm, StoryNumber)) reward = 2;
    }
    gm.SaveGameData();
}

void CoinEffectScript_StoryFinal::CashAddedCompleted() {
    StoryLineScript* map = StoryLineScript::Instance.Get();
    if (!map || !GameManager::Instance || !HasRewards(StoryNumber)) return;
    const size_t k = static_cast<size_t>(StoryNumber - 1);
    if (k < map->FinalBarObject.size()) uirefs::SetActive(map->FinalBarObject[k], true);
    if (k < map->FinalCashObject.size()) uirefs::SetActive(map->FinalCashObject[k], false);
    GameManager::Instance->SaveGameData();
}

ENG_REFLECT_IMPL(CoinEffectScript_StoryFinal, StoryRewardFlight, ENG_FIELDS(),
                 ENG_METHODS(CollectBtnClick, CashAddedCompleted))
