#include "game/levels/storyline/KissingController.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<KissingController> KissingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { KissingController::Instance = nullptr; });
}

void KissingController::Awake() { Instance = this; }

void KissingController::IncreaseKissValue() { KissValueIncrease = std::min(100, KissValueIncrease + 2); }

ENG_REFLECT_IMPL(KissingController, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(IncreaseKissValue))
