#include "game/levels/storyline/PromoteEnployeeController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/changeAlpha.h"

eng::Ref<PromoteEnployeeController> PromoteEnployeeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PromoteEnployeeController::Instance = nullptr; });
}

void PromoteEnployeeController::Awake() { Instance = this; }

void PromoteEnployeeController::Start() {
    EmployeePairLevel::Start();
    LoadControllers("Controllers/Zoda_Boss_1", "Controllers/Boss_AnimController");
    ShowBossDeskProps();
    ShowTapToStart();
}

void PromoteEnployeeController::ShowTapToStart() {
    GameManager& gm = *GameManager::Instance;
    gm.InitialCameraAngle();
    Hide(gm.BossParentReff);
    SetPosRotation(gm.PlayerParentReff, 1);
    TapToStartOpening::ShowTapToStart();
}

void PromoteEnployeeController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartLevel()); }

eng::Task PromoteEnployeeController::StartLevel() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    co_await eng::Wait(0.75);
    Hide(BossMainText);
    SetPosRotation(gm->CameraReff, 3);
    SetEquals(gm->PlayerAnimReff, 4);
    if (PlayerCharacter::Instance) SetPosRotation(ObjectRef(&PlayerCharacter::Instance->Owner()), 4);
    MoveCharacter();
}

void PromoteEnployeeController::BossCalling() { PhoneCallOpening::BossCalling(); }

ENG_REFLECT_IMPL(PromoteEnployeeController, EmployeePairLevel, ENG_FIELDS(),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, BossCalling, LiftTheCall))
