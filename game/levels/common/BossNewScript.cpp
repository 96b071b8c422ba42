#include "game/levels/common/BossNewScript.h"

#include "engine/core/Reflect.h"

// Only the eating levels warn at the turn; the sneak-a-kiss level acts on the looks alone.
void BossNewScript::BossStartTurning() { EatingStartTurning(); }

void BossNewScript::BossLookingAtPA() {
    EatingLookingAtPA();
    KissingLookingAtPA();
}

void BossNewScript::BossLookingAtBoard() {
    EatingLookingAtBoard();
    KissingLookingAtBoard();
}

ENG_REFLECT_IMPL(BossNewScript, eng::Behaviour, ENG_FIELDS(),
                 ENG_METHODS(BossStartTurning, BossLookingAtPA, BossLookingAtBoard))
