// The phone-call opening of the level script: the actors placed, the boss's call 2 s later, the
// lift, and the common phone sequence up to the level's own game view. A level controller calls
// these from its own `StartLevel`, `BossCalling`, `LiftTheCall` and `LiftTheCallNow`. A level with
// the direct-upgrade variant hands it to `StartLevel`, which opens the upgrade screen instead of the
// call when it is due.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "game/core/DirectUpgrade.h"

class PhoneCallOpening {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // The level's standard first stage, then the player and the boss at their markers, boss
    // "Equals" 4. Shared with the tap-to-start opening.
    static void PlaceActorsAndCamera(const ObjectList& AllPositions, int playerMarker, int bossMarker);
    // `PlaceActorsAndCamera`, then the level's "BossCalling" after 2 s.
    static void StartLevel(eng::Component& level, const ObjectList& AllPositions, int playerMarker = 1,
                           int bossMarker = 2);
    // `PlaceActorsAndCamera`, then `CallOrDirectUpgrade`.
    static void StartLevel(eng::Component& level, const ObjectList& AllPositions, const DirectUpgrade& upgrade,
                           int playerMarker = 1, int bossMarker = 2);
    // The end of the opening's start: the upgrade screen when the variant is due, else the level's
    // "BossCalling" after 2 s.
    static void CallOrDirectUpgrade(eng::Component& level, const DirectUpgrade& upgrade);
    static void BossCalling();
    // `liftTheCallNow` is the level's own timed phone sequence, started on `level`. `analytics`
    // false: the level sent its level-start report on an earlier tap.
    static void LiftTheCall(eng::Component& level, const ObjectRef& CallButton, eng::Task liftTheCallNow,
                            bool buttonSound = true, bool analytics = true);

    struct Waits {
        double afterReturn = 1.0;  // after the phone goes back on the table
        bool fade = true;
        double afterFade = 0.5;
        bool skipOffer = true;  // the skip button at the end
    };
    // The common timed phone sequence; ends with the skip offer shown, before the level's game view.
    static eng::Task LiftTheCallNow(ObjectRef BossMainText, Waits waits);
    static eng::Task LiftTheCallNow(ObjectRef BossMainText) { return LiftTheCallNow(std::move(BossMainText), Waits{}); }
};
