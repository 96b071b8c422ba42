/*
 * Reuses the office level's call sequence but starts through LevelScript::Start directly, which
 * skips the base class's IamBoss branch and its extra placing of the player. Awake fills this
 * class's own Instance and leaves the base one untouched.
 */
#include "game/levels/office/DeleteBadReviewsController_Boss.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/RunGate.h"

eng::Ref<DeleteBadReviewsController_Boss> DeleteBadReviewsController_Boss::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { DeleteBadReviewsController_Boss::Instance = nullptr; });
}

void DeleteBadReviewsController_Boss::Awake() { Instance = this; }

void DeleteBadReviewsController_Boss::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_JustCall", "");
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

ENG_REFLECT_IMPL(DeleteBadReviewsController_Boss, DeleteBadReviewsController, ENG_FIELDS(), ENG_METHODS())
