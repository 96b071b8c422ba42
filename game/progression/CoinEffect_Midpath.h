// The coin flight of the walk's cash pickups: one coin at each start point of `Positions`, the
// first `DelayTime` (0.75 s) and 0.1 s after the pickup, each flying 0.8 s into `EndPosition` at
// full speed whatever the game speed. The game manager holds it for the walk.
#pragma once

#include "game/core/CoinFlight.h"

class CoinEffect_Midpath : public CoinFlight {
public:
    // The last one made; nothing reads it.
    static eng::Ref<CoinEffect_Midpath> Instance;

    CoinEffect_Midpath() : CoinFlight(coinflight::kCoinEffect_Midpath) {}

    void Awake() override;
    // One burst, called by the walk's cash pickup.
    void ShowCoinEffect();
    void TweenCompleted1() override;

    ENG_REFLECT(CoinEffect_Midpath)
};
