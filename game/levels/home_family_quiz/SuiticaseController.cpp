#include "game/levels/home_family_quiz/SuiticaseController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<SuiticaseController> SuiticaseController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { SuiticaseController::Instance = nullptr; });
}  // namespace

void SuiticaseController::Awake() { Instance = this; }

void SuiticaseController::CheckNumberOfObjectsPlaced() {}

ENG_REFLECT_IMPL(SuiticaseController, LevelScript, ENG_FIELDS(TotalObjectsPlaced),
                 ENG_METHODS(CheckNumberOfObjectsPlaced))
