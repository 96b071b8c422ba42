// The members of the coin-flight family, one row each: where the coins start, how many, how they
// are spaced, fly, grow, shrink and go, and on which clock. A new member adds its row here and a
// small class that names it (CoinEffectScript.h shows the shape).
#pragma once

#include "engine/tween/Ease.h"

struct CoinFlightStyle {
    enum class Start {
        ChildrenOfPositions,  // one coin at each child of `Positions`, in child order
        OwnPosition,          // `coins` coins at the component's own object
    };

    const char* member;
    Start start;
    int coins;          // OwnPosition only
    float delay;        // default of `DelayTime`: the wait before the first coin
    float spacing;      // wait before each coin
    float moveSeconds;  // flight to `EndPosition`, in world space
    eng::Ease moveEase;
    float scale;        // x and y; z stays 1
    float growSeconds;  // from 0 to `scale`
    eng::Ease growEase;
    float shrinkAfter;  // from the coin's making
    float shrinkSeconds;
    eng::Ease shrinkEase;
    float lifetime;  // the coin is destroyed this long after it was made
    bool realtime;   // waits and tweens ignore the time scale
};

namespace coinflight {

// The result page's, the trivia reward page's and the claim page's flight: with ten start points
// the first coin is made at 0.85 s, the tenth at 1.75 s, and it lands at 3.0 s.
inline constexpr CoinFlightStyle kCoinEffectScript{
    .member = "CoinEffectScript",
    .start = CoinFlightStyle::Start::ChildrenOfPositions,
    .coins = 0,
    .delay = 0.75f,
    .spacing = 0.1f,
    .moveSeconds = 1.25f,
    .moveEase = eng::Ease::InBack,
    .scale = 0.8f,
    .growSeconds = 1.25f,
    .growEase = eng::Ease::OutBack,
    .shrinkAfter = 1.25f,
    .shrinkSeconds = 0.25f,
    .shrinkEase = eng::Ease::OutBack,
    .lifetime = 1.4f,
    .realtime = false,
};

}  // namespace coinflight
