#include "game/levels/office/DeleteBadReviewsController_Boss.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/RunGate.h"
#include "game/core/UIManager.h"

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

void DeleteBadReviewsController_Boss::StartLevel() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (UIManager::Instance) UIManager::Instance->ShowIngamePage();
    gm->ShowHidePlayerBossCam(true, true, true);
    gm->ShowZodaRandomAimation();
    gm->InitialCameraAngle();
    Hide(gm->BossParentReff);
    SetPosRotation(gm->PlayerParentReff, 1);
    SetEquals(gm->BossAnimReff, 4);
    SetPosRotation(gm->BossParentReff, 2);
    Invoke("BossCalling", 2.0f);
}

ENG_REFLECT_IMPL(DeleteBadReviewsController_Boss, DeleteBadReviewsController, ENG_FIELDS(), ENG_METHODS())
