#include "engine/core/Reflect.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/levels/common/BossNewScript.h"
#include "game/levels/home_family_quiz/EatingController.h"

void BossNewScript::BossStartTurning() { EatingStartTurning(); }

void BossNewScript::BossLookingAtPA() { EatingLookingAtPA(); }

void BossNewScript::BossLookingAtBoard() { EatingLookingAtBoard(); }

namespace {
void SetRedMark(bool shown) {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->BossHoldings && gm->BossHoldings->RedMark) gm->BossHoldings->RedMark->SetActive(shown);
}
}  // namespace

// The warning as he starts to turn.
void BossNewScript::EatingStartTurning() {
    if (EatingController::Instance) SetRedMark(true);
}

void BossNewScript::EatingLookingAtPA() {
    if (EatingController::Instance) EatingController::Instance->WatcherLooksAtPA();
}

void BossNewScript::EatingLookingAtBoard() {
    if (!EatingController::Instance) return;
    EatingController::Instance->WatcherLooksAtBoard();
    SetRedMark(false);
}

ENG_REFLECT_IMPL(BossNewScript, eng::Behaviour, ENG_FIELDS(),
                 ENG_METHODS(BossStartTurning, BossLookingAtPA, BossLookingAtBoard))
