// The find-the-boss level: the boss phones, the office camera pans to where he waits, and Zoda
// walks to him by drag steering (the walker: `MoveCharacterMouse`, `Player_JoystickControlls`)
// while her coffee's heat drops a point every 20th frame from the first press on (it never fails);
// reaching him hands the mug over and wins. With `FindBoss` cleared it is the find-the-laptop form:
// another animation controller, no mug in her hand, and the end right after the boss's remark.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/levels/common/LevelScript.h"

class FindBossController : public LevelScript {
public:
    static eng::Ref<FindBossController> Instance;

    ObjectRef CallButton, BossMainText, MyCamera, PlayerParent, Effect1, Effect2, TutorialImage, ArrowAnim,
        FillingBarParent, NotBadText, VariableJoystickObj;
    eng::Ref<eng::UiImage> FillImage;
    eng::Ref<eng::Text> FillText;
    bool JoystickActivated = false;
    bool GameRunning = false;
    int CooffeeHeatPercent = 100;
    int count = 0;
    bool FindBoss = true;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartNow();
    // The walker entered the trigger named "BOSS".
    void PlayerMeetBoss();
    eng::Task ShowBossAnim();

    ENG_REFLECT(FindBossController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
};
