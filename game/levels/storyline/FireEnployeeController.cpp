/*
 * Puts a phone call in front of the pair rounds of the base class. `Start` hides the employees and
 * opens the level at once if the walk gate passes; otherwise `Update` opens it when the walk ends.
 * Lifting the call then runs `LiftTheCallNow`, which hands over to `MoveCharacter` for the first
 * pair.
 */
#include "game/levels/storyline/FireEnployeeController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/RunGate.h"

eng::Ref<FireEnployeeController> FireEnployeeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { FireEnployeeController::Instance = nullptr; });
}

void FireEnployeeController::Awake() { Instance = this; }

void FireEnployeeController::Start() {
    EmployeePairLevel::Start();
    LoadControllers("Controllers/Zoda_Customer", "Controllers/Boss_Calling");
    Hide(AllEmployes);
    if (RunGate::Passes(RunObjTemp)) StartLevel();
}

void FireEnployeeController::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void FireEnployeeController::StartLevel() {
    PhoneCallOpening::StartLevel(*this, AllPositions, 1, 2);
    // The game manager is used without a check, so it must exist by the time the gate opens; its
    // holdings may be absent.
    GameManager& gm = *GameManager::Instance;
    if (gm.BossHoldings) Show(gm.BossHoldings->TelephoneHand);
}

void FireEnployeeController::BossCalling() { PhoneCallOpening::BossCalling(); }

void FireEnployeeController::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

eng::Task FireEnployeeController::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    co_await PhoneCallOpening::LiftTheCallNow(BossMainText, {.afterReturn = 1.0, .fade = true, .afterFade = 0.75});
    SitInOfficeChair();
    // The employees were hidden in `Start` and must be back before `MoveCharacter`, or the first
    // pair would walk in unseen.
    Show(AllEmployes);
    Hide(gm->BossParentReff);
    MoveCharacter();
}

ENG_REFLECT_IMPL(FireEnployeeController, EmployeePairLevel, ENG_FIELDS(CallButton, AllEmployes),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow))
