/*
 * Adds to `ScrubPhoneLevel` the shared `Instance` and a setup step that hides the `BossLaptop`
 * objects; `GameManager::Instance` must exist by the time that step runs.
 */
#include "game/levels/office/CleanComputerController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"

eng::Ref<CleanComputerController> CleanComputerController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CleanComputerController::Instance = nullptr; });
}

void CleanComputerController::Awake() { Instance = this; }

void CleanComputerController::OwnSetUp() { HideAll(GameManager::Instance->BossLaptop); }

ENG_REFLECT_IMPL(CleanComputerController, ScrubPhoneLevel, ENG_FIELDS(), ENG_METHODS())
