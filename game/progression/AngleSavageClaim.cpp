#include "game/progression/AngleSavageClaim.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

int AngleSavageClaim::ShowAngleDevilIndex = 0;

namespace {
const bool kReset = eng::Statics::OnReset([] { AngleSavageClaim::ShowAngleDevilIndex = 0; });
}

ENG_REFLECT_IMPL(AngleSavageClaim, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
