// A milestone reward of a chapter on the story map (25, 50 or 75 %): collecting it while it is
// claimable pays `StoryLineScript.CoinsCount` once, counts the map's cash up, flies ten coins into
// the counter and marks the milestone claimed.
#pragma once

#include "game/progression/StoryRewardFlight.h"

class CoinEffectScript_Story : public StoryRewardFlight {
public:
    // The last one made; nothing reads it.
    static eng::Ref<CoinEffectScript_Story> Instance;

    CoinEffectScript_Story() : StoryRewardFlight(coinflight::kCoinEffectScript_Story) {}

    void Awake() override;
    // `index`: the milestone, 1 to 3.
    void CollectBtnClick(int index);

    ENG_REFLECT(CoinEffectScript_Story)
};
