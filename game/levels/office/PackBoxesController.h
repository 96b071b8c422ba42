// The box-taping level: the boss phones, the two boxes play their animation and two tape strips
// appear; the player tapes each box with one strip. After the second strip a short scene plays:
// that strip on the slot of its own name loses the level, on the other box's slot it wins (the
// first strip's slot plays no part).
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class PackBoxesController : public LevelScript {
public:
    static eng::Ref<PackBoxesController> Instance;

    ObjectRef CallButton, BossMainText, Plasters, LoverDance, LoverSad, Bra, HelpPatch, HelpAnim, HelpAnim_2;
    AnimatorRef Box1, Box2, BoyCharacter, EmpChracter;
    bool PlasterCorrect = false;
    int TotalObjectsPlaced = 0;
    int TempIntHelp = 0;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void CheckNumberOfObjectsPlaced();
    eng::Task FinalOne();

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }

    ENG_REFLECT(PackBoxesController)
};
