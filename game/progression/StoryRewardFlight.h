// What a milestone and a final reward of the story map share: their fields, the coins that fly
// from the reward into the map's cash counter, the count-up of that counter (1 s after 0.5 s), and
// the one payment a claimable reward gives. Limits: the map (StoryLineScript.Instance) must be in
// the scene; a reward of another chapter than 1 to 5 pays nothing.
#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"
#include "game/core/CoinFlight.h"

class StoryRewardFlight : public CoinFlight {
public:
    ObjectRef SetParentObj;  // the coins' parent
    float TravelTime = 0;    // the row's flight time unless the scene sets one
    int StoryNumber = 0;     // the chapter, 1 to 5

    explicit StoryRewardFlight(const CoinFlightStyle& style);

    void changeFillValue(int newValue);
    void TweenCompleted1() override;

    ENG_REFLECT(StoryRewardFlight)

protected:
    eng::GameObject& CoinParent() override;
    float TravelSeconds() const override { return TravelTime; }
    // Entry `entry` of this chapter's rewards while it is claimable (1); otherwise null: a second
    // tap on a reward already paid pays nothing.
    int32_t* ClaimableEntry(int entry) const;
    // Adds the cash, counts the map's cash text up to the new total, flies the coins, shows the
    // normal look in place of the claimable one and takes the button away. Returns the count-up.
    eng::TweenHandle Pay(int cash);
};
