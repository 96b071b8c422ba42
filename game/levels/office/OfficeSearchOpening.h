// The start of the two office searches (`FindingController`, `FindingController_1`): the phone-call
// opening's actors with the player at marker 2 and the boss at marker 3, the boss's and meeting
// room's walls hidden, the closet in place of the call while the direct upgrade is due, and the
// meeting room's first variant.
#pragma once

#include "engine/core/Component.h"
#include "game/core/DirectUpgrade.h"
#include "game/levels/common/LevelScript.h"

class OfficeSearchOpening {
public:
    // The closet opens in place of the call, and the search clears the flag as it does.
    static constexpr DirectUpgrade kDirectUpgrade{.form = DirectUpgrade::Form::Closet, .clearsFlag = true};

    static void StartLevel(eng::Component& level, const LevelScript::ObjectList& AllPositions);
};
