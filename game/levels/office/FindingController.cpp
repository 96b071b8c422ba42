#include "game/levels/office/FindingController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<FindingController> FindingController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FindingController::Instance = nullptr; });
}

void FindingController::Awake() { Instance = this; }

ENG_REFLECT_IMPL(FindingController, eng::Behaviour, ENG_FIELDS(EnvelopPresent), ENG_METHODS())
