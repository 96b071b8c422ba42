// The staff level in which the player, now the boss, promotes one employee of each of three pairs.
// Opens with the tap to start (no walk): her cup and papers in hand, the boss away; the tap fades
// to her office chair and the pairs begin.
#pragma once

#include "game/levels/storyline/EmployeePairLevel.h"

class PromoteEnployeeController : public EmployeePairLevel {
public:
    static eng::Ref<PromoteEnployeeController> Instance;

    void Awake() override;
    void Start() override;
    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartLevel();
    // Carried with the fire level's effect; this level's own flow calls neither.
    void BossCalling();
    void LiftTheCall() {}

protected:
    PairHeadings Headings() const override { return {-90.0f, 0.0f, 180.0f}; }

    ENG_REFLECT(PromoteEnployeeController)
};
