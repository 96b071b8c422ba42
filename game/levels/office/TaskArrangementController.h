// The task-board level: the boss (made the fifth boss model, and saved, before anything else)
// phones, and the player sorts six task cards into the board's three columns; the level is won on
// the drop that puts the sixth card in its right column. The controller keeps the board's counts
// and slot flags; the cards are `MouseDragBehaviour`s.
#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class MouseDragBehaviour;

class TaskArrangementController : public LevelScript {
public:
    static eng::Ref<TaskArrangementController> Instance;

    ObjectRef CallButton, BossMainText, PhoneImage, HelpImage;
    std::vector<float> Ypos, Xpos;
    std::vector<int> AllColumsList{0, 0, 0};
    std::vector<int> FirstColumStatus, SecondColumStatus, ThirdColumStatus;
    int TotalCorrectArranged = 0;
    std::vector<eng::Ref<MouseDragBehaviour>> MouseDragBehaviourReff;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void CheckForLevelComplete();
    // The slot flags of column 1, 2 or 3; none for another number.
    std::vector<int>* ColumnStatus(int column);

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }

    ENG_REFLECT(TaskArrangementController)
};
