// The counter search: the boss phones, the office camera goes off as the drawn room shows, and a
// counter tells how many objects remain; the level is won at the find that leaves none. The
// objects are `FindableObject_1`s. The search has no intro timeline and no envelope.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "game/levels/common/LevelScript.h"

class FindingController_1 : public LevelScript {
public:
    static eng::Ref<FindingController_1> Instance;

    ObjectRef CallButton, BossMainText, FindingObjectsUI, HelpImage, DrawObjects, Effect_1, Effect_2;
    ObjectList FindableObjects, ObjectsFound;
    eng::Ref<eng::Text> CountText;
    int TotalObjectsFound = 0;
    int RemainingObjects = 5;
    bool HideSportsArea = false;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    // Declared for the timeline it never has: nothing calls it.
    void startGameNow();

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray", "HelpImage"}; }

    ENG_REFLECT(FindingController_1)
};
