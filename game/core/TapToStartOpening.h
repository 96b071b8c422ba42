// The tap-to-start opening of the level script: the actors placed, the level's tap-to-start button
// shown (at once or by the level's "ShowTapToStart" after a delay), and the tap that begins play.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class TapToStartOpening {
public:
    using ObjectList = std::vector<eng::Ref<eng::GameObject>>;

    // `showAfter` 0: the button at once; otherwise the level's "ShowTapToStart" after that long.
    static void StartLevel(eng::Component& level, const ObjectList& AllPositions, float showAfter = 0.0f,
                           int playerMarker = 1, int bossMarker = 2);
    static void ShowTapToStart();
    // `firstSequence` is the level's first sequence, started on `level`.
    static void TapToStartClick(eng::Component& level, eng::Task firstSequence);

    // The tap's common part without "Equals" and the sequence, for openings that add their own.
    static void HideTapToStart();
    // The tap of a boss-storyline form (the player, now the boss, with the cup and papers): the
    // tap's common part and the upgrade back button gone, "Equals" 3, the start reported, the
    // click, the idle props put away and `firstSequence` started on `level`.
    static void BossFormTap(eng::Component& level, eng::Task firstSequence);
    // A boss-storyline form's button shown at the boss's desk: the opening camera, the boss rig
    // away, the player at marker `playerMarker` and the tap-to-start button.
    static void BossFormShowTapToStart(const ObjectList& AllPositions, int playerMarker = 1);
};
