// What the boss-life play tests share: a save at a level's position with the walk behind it.
#pragma once

#include "tests/support/PlayHarness.h"

namespace bosslife {

inline GameData SaveAt(int position) { return PlayHarness::SaveWalkedAt(position); }

}  // namespace bosslife
