/*
 * Puts a tap-to-start opening in front of the employee-pair level. `Start` runs the shared setup,
 * loads the animation controllers and shows the tap page; the tap hands the `StartLevel` coroutine
 * to the common opening, which seats the player during the fade and then lets the pairs begin.
 */
#include "game/levels/storyline/PromoteEnployeeController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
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

void PromoteEnployeeController::ShowTapToStart() { TapToStartOpening::BossFormShowTapToStart(AllPositions); }

void PromoteEnployeeController::TapToStartClick() { TapToStartOpening::TapToStartClick(*this, StartLevel()); }

eng::Task PromoteEnployeeController::StartLevel() {
    // The fade is optional: with no `changeAlpha` instance the wait and the seating still follow.
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // Gives the fade time to build before the player is moved, so that her jump to the chair is
    // less visible.
    co_await eng::Wait(0.75);
    Hide(BossMainText);
    SitInOfficeChair();
    MoveCharacter();
}

void PromoteEnployeeController::BossCalling() { PhoneCallOpening::BossCalling(); }

ENG_REFLECT_IMPL(PromoteEnployeeController, EmployeePairLevel, ENG_FIELDS(),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel, BossCalling, LiftTheCall))
