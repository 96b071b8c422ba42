// The coin flight of the result page, the trivia reward page and the angel/savage claim page: one
// coin at each start point of `Positions`, `DelayTime` (0.75 s) first, then 0.1 s apart; each lands
// with a light haptic tick while a result page exists.
#pragma once

#include "game/core/CoinFlight.h"

class CoinEffectScript : public CoinFlight {
public:
    // The last one made; nothing reads it.
    static eng::Ref<CoinEffectScript> Instance;

    CoinEffectScript() : CoinFlight(coinflight::kCoinEffectScript) {}

    void Awake() override;
    void TweenCompleted1() override;

    ENG_REFLECT(CoinEffectScript)
};
