// The staff level in which the player, now the boss, fires one employee of each of three pairs.
// After the walk gate the boss phones her from his desk; after the call the camera moves to her
// and the employees come in.
#pragma once

#include "game/levels/storyline/EmployeePairLevel.h"

class FireEnployeeController : public EmployeePairLevel {
public:
    static eng::Ref<FireEnployeeController> Instance;

    ObjectRef CallButton, AllEmployes;
    ObjectRef RunObjTemp;  // the walk, while it runs

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

protected:
    // 188, not 180: the pair stands slightly turned.
    PairHeadings Headings() const override { return {188.0f, 90.0f, -90.0f}; }

    ENG_REFLECT(FireEnployeeController)
};
