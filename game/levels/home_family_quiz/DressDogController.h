// The dress-the-dog level: after the boss's call the player, the dog and the camera walk sideways
// while the walk area (`DogLevelTrigger`) is held; once the dog is far enough (local x 262) the
// screen fades to two outfits (`SelectDogDress`), either of which the dog puts on, and the level is
// won 2 s later. With the direct-upgrade flag set the level opens the office-upgrade view instead
// of the call.
#pragma once

#include "engine/core/Task.h"
#include "game/levels/common/LevelScript.h"

class DressDogController : public LevelScript {
public:
    static eng::Ref<DressDogController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef DogGameobject, SelectDressText;
    ObjectList FirstDress, SecondDress;  // the two outfits' parts, in matching order
    ObjectRef RunObjTemp;
    int TempInt = 0;  // 1 while the walk runs
    bool MoveCharacter = false;
    ObjectRef Trigger, TapMove;
    float Speed = 6.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void changeAnimations();
    void SelectDress();
    void FinalResults(int index);
    void ShowLC();

    ENG_REFLECT(DressDogController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray"}; }

private:
    AnimatorRef DogAnim() const;
    void Walk();
};
