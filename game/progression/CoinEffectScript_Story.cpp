/*
 * Pays a milestone at the press of its button: the index is checked, the inherited ClaimableEntry
 * and Pay do the lookup and the payout, and the entry is then marked 2 and saved.
 */
#include "game/progression/CoinEffectScript_Story.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/progression/StoryLineScript.h"
#include "game/progression/StoryProgress.h"

eng::Ref<CoinEffectScript_Story> CoinEffectScript_Story::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CoinEffectScript_Story::Instance = nullptr; });
}

void CoinEffectScript_Story::Awake() { Instance = this; }

void CoinEffectScript_Story::CollectBtnClick(int index) {
    // kFinalReward is the final reward's 0-based entry, so as a 1-based limit it stops at the
    // milestone just before it.
    if (index < 1 || index > storyprogress::kFinalReward) {
        eng::Log::Warning(eng::Str(Owner().Path(), ": no milestone ", index, "; nothing is paid"));
        return;
    }
    int32_t* status = ClaimableEntry(index - 1);
    if (!status) return;
    Pay(StoryLineScript::Instance->CoinsCount);
    *status = 2;
    GameManager::Instance->SaveGameData();
}

ENG_REFLECT_IMPL(CoinEffectScript_Story, StoryRewardFlight, ENG_FIELDS(), ENG_METHODS(CollectBtnClick))
