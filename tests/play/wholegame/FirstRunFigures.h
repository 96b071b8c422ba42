// What a first run on the whole-game route holds when it stops (the replay chapter's first level
// done and its second level's walk walked), worked out from the game's rules and from how each of the
// route's play scripts ends its level, never read from a run. FirstRunFigures.cpp holds the
// derivation: the outcome of every position, the rule constants and the arithmetic over them.
#pragma once

#include <set>
#include <string>

#include "game/core/GameData.h"

struct FirstRunFigures {
    GameData record;               // a new game's record with the stated fields worked out
    std::set<std::string> stated;  // the fields of `record` the end of the run must hold
};

const FirstRunFigures& FirstRunEnd();
