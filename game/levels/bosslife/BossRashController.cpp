#include "game/levels/bosslife/BossRashController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/UIManager.h"

eng::Ref<BossRashController> BossRashController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { BossRashController::Instance = nullptr; });
}  // namespace

void BossRashController::Awake() { Instance = this; }

void BossRashController::ScrubCompleted() {
    Hide(PercentParent);
    Hide(RashImage);
    CleaningCompleted = true;
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
}

ENG_REFLECT_IMPL(BossRashController, ScrubReportController, ENG_FIELDS(IceEffect, RashImage), ENG_METHODS())
