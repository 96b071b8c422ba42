/*
 * Plugs one row of coin-flight numbers into CoinFlight and answers each coin's arrival, reported
 * by the move tween's completion, with the shared landing tick.
 */
#include "game/core/CoinEffectScript.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<CoinEffectScript> CoinEffectScript::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CoinEffectScript::Instance = nullptr; });
}

void CoinEffectScript::Awake() { Instance = this; }

void CoinEffectScript::TweenCompleted1() { LandingTick(); }

ENG_REFLECT_IMPL(CoinEffectScript, CoinFlight, ENG_FIELDS(), ENG_METHODS(TweenCompleted1))
