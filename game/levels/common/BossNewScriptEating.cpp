/*
 * Passes the boss's look events to the running eating level and keeps the red mark in step: on
 * when he starts turning, off once he faces the board. Without an `EatingController` each event
 * does nothing.
 */
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/levels/common/BossNewScript.h"
#include "game/levels/home_family_quiz/EatingController.h"

namespace {
// The mark belongs to the boss rig, so a missing link skips the switch.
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
