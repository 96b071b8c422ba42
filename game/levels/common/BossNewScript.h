// The look events of the boss's watch cycle ("Controllers/Boss_Eat": he starts turning to his
// assistant, looks at her, looks back at his board), on the boss rig's animated body that carries
// every boss model. Each half acts only while its level runs: the secret-eating levels (the eating
// half, BossNewScriptEating.cpp) and the sneak-a-kiss level (the kissing half,
// BossNewScriptKissing.cpp); in any other level that loads the controller the events do nothing.
#pragma once

#include "engine/core/Component.h"

class BossNewScript : public eng::Behaviour {
public:
    void BossStartTurning();
    void BossLookingAtPA();
    void BossLookingAtBoard();

    ENG_REFLECT(BossNewScript)

private:
    // ---- the eating half (BossNewScriptEating.cpp) ----
    static void EatingStartTurning();
    static void EatingLookingAtPA();
    static void EatingLookingAtBoard();
    // ---- the kissing half (BossNewScriptKissing.cpp) ----
    static void KissingLookingAtPA();
    static void KissingLookingAtBoard();
};
