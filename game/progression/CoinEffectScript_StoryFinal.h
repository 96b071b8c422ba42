// A chapter's final reward on the story map, offered once the chapter's bar is full: collecting it
// pays `StoryLineScript.CoinsCountFinal` once, counts the map's cash up, flies ten coins into the
// counter and closes every reward of the chapter, milestones not yet collected included; when the
// count-up ends the chapter's bar comes back in place of the reward.
#pragma once

#include "game/progression/StoryRewardFlight.h"

class CoinEffectScript_StoryFinal : public StoryRewardFlight {
public:
    // The last one made; nothing reads it.
    static eng::Ref<CoinEffectScript_StoryFinal> Instance;

    CoinEffectScript_StoryFinal() : StoryRewardFlight(coinflight::kCoinEffectScript_StoryFinal) {}

    void Awake() override;
    // `index` is not used.
    void CollectBtnClick(int index);
    void CashAddedCompleted();

    ENG_REFLECT(CoinEffectScript_StoryFinal)
};
