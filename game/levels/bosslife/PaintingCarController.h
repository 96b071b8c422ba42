// The car painting opened by the boss's call: he phones from his desk about his car, the player
// paints it on a turntable with the spray gun and may pump its tyres; a 6 s cut-scene of the boss
// with his car and the closing shot follow, and the level is won 7.2 s after Done (or after the
// fourth tyre's camera move). No walk is offered before it.
#pragma once

#include "game/levels/bosslife/CarPaintingLevel.h"

class PaintingCarController : public CarPaintingLevel {
public:
    static eng::Ref<PaintingCarController> Instance;

    ObjectRef CallButton;
    ObjectRef TimeLineBoss;  // the cut-scene shown for 6 s before the closing shot

    void Awake() override;
    void Start() override;

    void StartLevel() override;
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    eng::Task Showresult() override;

    ENG_REFLECT(PaintingCarController)
};
