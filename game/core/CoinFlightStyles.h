// The members of the coin-flight family, one row each: what starts the flight, where the coins
// start, how many, how they are spaced, fly, grow, shrink and go, and on which clock. A new member
// adds its row here and a small class that names it (CoinEffectScript.h shows the shape).
#pragma once

#include "engine/tween/Ease.h"

struct CoinFlightStyle {
    enum class Start {
        ChildrenOfPositions,  // one coin at each child of `Positions`, in child order
        OwnPosition,          // `coins` coins at the component's own object
    };

    const char* member;
    bool flyOnEnable;  // false: the member starts each flight itself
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
    float lifetime;       // the coin is destroyed this long after it was made
    float afterLast;      // the flight waits this long after its last coin before it ends
    bool tweensRealtime;  // the move, grow and shrink ignore the time scale; waits and lifetime do not
};

namespace coinflight {

// The result page's, the trivia reward page's and the claim page's flight: with ten start points
// the first coin is made at 0.85 s, the tenth at 1.75 s, and it lands at 3.0 s.
inline constexpr CoinFlightStyle kCoinEffectScript{
    .member = "CoinEffectScript",
    .flyOnEnable = true,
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
    .afterLast = 0.0f,
    .tweensRealtime = false,
};

// A story milestone collected on the map: ten coins from the milestone, the first one frame and
// 0.1 s after the tap, each flying `TravelTime` (0.5 s) into the map's cash counter.
inline constexpr CoinFlightStyle kCoinEffectScript_Story{
    .member = "CoinEffectScript_Story",
    .flyOnEnable = false,
    .start = CoinFlightStyle::Start::OwnPosition,
    .coins = 10,
    .delay = 0.0f,
    .spacing = 0.1f,
    .moveSeconds = 0.5f,
    .moveEase = eng::Ease::Linear,
    .scale = 0.5f,
    .growSeconds = 1.25f,
    .growEase = eng::Ease::OutBack,
    .shrinkAfter = 1.0f,
    .shrinkSeconds = 0.25f,
    .shrinkEase = eng::Ease::OutBack,
    .lifetime = 1.4f,
    .afterLast = 0.0f,
    .tweensRealtime = false,
};

// A chapter's final reward: the milestone's flight, shrinking later and holding 3 s at its end.
inline constexpr CoinFlightStyle kCoinEffectScript_StoryFinal = [] {
    CoinFlightStyle style = kCoinEffectScript_Story;
    style.member = "CoinEffectScript_StoryFinal";
    style.shrinkAfter = 1.25f;
    style.afterLast = 3.0f;
    return style;
}();

// The walk's cash pickup: one coin at each start point, the first at 0.85 s. Its tweens play at
// full speed whatever the game speed; a coin goes before its shrink would show.
inline constexpr CoinFlightStyle kCoinEffect_Midpath{
    .member = "CoinEffect_Midpath",
    .flyOnEnable = false,
    .start = CoinFlightStyle::Start::ChildrenOfPositions,
    .coins = 0,
    .delay = 0.75f,
    .spacing = 0.1f,
    .moveSeconds = 0.8f,
    .moveEase = eng::Ease::InBack,
    .scale = 0.6f,
    .growSeconds = 0.6f,
    .growEase = eng::Ease::OutBack,
    .shrinkAfter = 1.0f,
    .shrinkSeconds = 0.25f,
    .shrinkEase = eng::Ease::OutBack,
    .lifetime = 0.9f,
    .afterLast = 0.0f,
    .tweensRealtime = true,
};

}  // namespace coinflight
