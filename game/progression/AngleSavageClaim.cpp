#include "game/progression/AngleSavageClaim.h"

#include "engine/core/Statics.h"

int AngleSavageClaim::ShowAngleDevilIndex = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] { AngleSavageClaim::ShowAngleDevilIndex = 0; });
}
