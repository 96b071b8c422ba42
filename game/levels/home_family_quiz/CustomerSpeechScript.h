// The customer watcher's look events in the boss storyline's secret-eating level: the same three
// as the boss rig's, acting on that level while it runs (turning starts without a warning).
#pragma once

#include "engine/core/Component.h"

class CustomerSpeechScript : public eng::Behaviour {
public:
    void BossStartTurning();
    void BossLookingAtPA();
    void BossLookingAtBoard();

    ENG_REFLECT(CustomerSpeechScript)
};
