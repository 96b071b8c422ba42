// The boss rig's look events, called by the watch cycle of "Controllers/Boss_Eat" ("Equals" 1): he
// starts turning to his assistant, looks at her, looks back at his board. They act on the office's
// secret-eating level while it runs (the eating half, BossNewScriptEating.cpp) and do nothing
// when no level that watches is running.
#pragma once

#include "engine/core/Component.h"

class BossNewScript : public eng::Behaviour {
public:
    void BossStartTurning();
    void BossLookingAtPA();
    void BossLookingAtBoard();

    ENG_REFLECT(BossNewScript)

private:
    // ---- the eating half ----
    static void EatingStartTurning();
    static void EatingLookingAtPA();
    static void EatingLookingAtBoard();
};
