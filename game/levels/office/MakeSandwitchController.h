// The sandwich level: the boss phones, and the player drags the ingredients onto the stack, each
// into the zone of its own name, while a panel counts what is still wanted of each kind. The
// seventh piece closes the sandwich, whatever the kinds; 1.2 s later it is served in a staged
// scene whose signals end the level won.
#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "game/levels/common/LevelScript.h"

class MakeSandwitchController : public LevelScript {
public:
    static eng::Ref<MakeSandwitchController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef BreadParent, TopBread, ValuesParent, HelpAnim, ServingAnimation, BossHands, AmazingText;
    ObjectRef Effect1, Effect2;
    AnimatorRef SuiticaseAnim;
    std::vector<int> AllStrength;
    std::vector<eng::Ref<eng::Text>> StatusTexts;
    ObjectList AllTickMarks, PlayerHands;
    int TotalObjectsPlaced = 0;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void CheckNumberOfObjectsPlaced();
    void adjustAllTexts();
    void ServeNow();
    void HidePlate();
    void ShowSandwich();
    void HideSandwich();
    void ShowLC();

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }

    ENG_REFLECT(MakeSandwitchController)
};
