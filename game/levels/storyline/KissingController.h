// The sneak-a-kiss level. For now only what the player's props reach while the level runs: its
// instance and the kiss meter; the level's own work fills its display and its win.
#pragma once

#include "engine/core/Component.h"

class KissingController : public eng::Behaviour {
public:
    static eng::Ref<KissingController> Instance;

    int KissValueIncrease = 0;

    void Awake() override;
    // +2 on the kiss meter, up to 100.
    void IncreaseKissValue();

    ENG_REFLECT(KissingController)
};
