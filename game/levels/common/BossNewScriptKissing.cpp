// The kissing half of the boss's look events: the boss looking at his assistant stops the kiss on
// both sides at once, even while the press is still held.
#include "game/core/GameManager.h"
#include "game/levels/common/BossNewScript.h"
#include "game/levels/common/LevelScript.h"
#include "game/levels/storyline/KissingController.h"

void BossNewScript::KissingLookingAtPA() {
    KissingController* level = KissingController::Instance.Get();
    if (!level) return;
    level->BossLooking = true;
    LevelScript::SetEquals(GameManager::Instance->PlayerAnimReff, 2);
    LevelScript::SetEquals(level->EdwardAnim, 2);
}

void BossNewScript::KissingLookingAtBoard() {
    if (KissingController::Instance) KissingController::Instance->BossLooking = false;
}
