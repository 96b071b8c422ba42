// The twin of the two-option timeline level whose operations stay virtual, in the slot order
// `ShowTapToStart`, `StartLevel`, `OnTimeStopped`, `OnAnsBtnClicked`, `OnLevelEndA`, `OnLevelEndB`,
// so a derived level (the coffee level) replaces one of them.
#pragma once

#include "game/levels/storyline/TwoOptionTimeline.h"

class SimpleTimelineLevelWith2OptionsCallbacks : public TwoOptionTimeline {
public:
    ENG_REFLECT(SimpleTimelineLevelWith2OptionsCallbacks)
};
