/*
 * Plays the coin burst of a cash pickup on top of CoinFlight: ShowCoinEffect starts the inherited
 * flight, and TweenCompleted1 passes on to the inherited landing tick.
 */
#include "game/progression/CoinEffect_Midpath.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<CoinEffect_Midpath> CoinEffect_Midpath::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CoinEffect_Midpath::Instance = nullptr; });
}

void CoinEffect_Midpath::Awake() { Instance = this; }

void CoinEffect_Midpath::ShowCoinEffect() { StartCoinEffect(); }

void CoinEffect_Midpath::TweenCompleted1() { LandingTick(); }

ENG_REFLECT_IMPL(CoinEffect_Midpath, CoinFlight, ENG_FIELDS(), ENG_METHODS(ShowCoinEffect, TweenCompleted1))
