// The drunk-boss night: after the tap and five seconds of the boss's speech the player drives the
// car, holding the accelerator (the needle swings, roadside obstacles vanish or are knocked aside)
// or steering along a path, whichever drive the level asset holds. Then the sub-scenes play and
// she answers: where to take the boss, and after the crash whether to call an ambulance (won) or
// walk away (lost). The sub-scenes' timelines start the crash and the two endings by name.
#pragma once

#include "game/levels/common/LevelScript.h"

namespace eng {
class Text;
}

class DrunkLevel : public LevelScript {
public:
    static eng::Ref<DrunkLevel> Instance;

    ObjectRef BossMainText, BossSpeakText, Group1, Group2, Group3, Group4, EnvOld, MiniGamePlay, CarParent;
    float Speed = -25.0f;  // the car's speed along world x, units per second
    bool MoveCharacter = false;
    ObjectRef AcceleratorBtn, AccelerometerParent, AccelerometerPin;
    eng::Ref<eng::Text> SpeedText;
    int Speedometer = 0;  // the needle's angle, 0 to -200
    ObjectRef HelpImage, NewCar, CrashedCar, Ambulance, BedSleeping, GoodEmojie, BadEmojie, IwillTryTxt, WhateverTxt;
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartLevel();
    void HideMiniGame();

    void ShowBossSpeakText();
    void ShowFirstOptions();
    void ShowSecondOptions();
    void ShowLevelComplete();
    void ShowLevelFail();

    void GoToBeach(ObjectRef OtherButton);
    void GoToCafe(ObjectRef OtherButton);
    void WhatEvetBtn(ObjectRef OtherButton);
    void CallAmbulance(ObjectRef OtherButton);
    void WalkAway(ObjectRef OtherButton);
    eng::Task ShowBeach();
    eng::Task ShowEver();
    eng::Task ShowCafe();

    eng::Task HitNow();
    eng::Task StartAmbulance();
    eng::Task StartWalkAway();

    // The readout for a needle angle: 0 at rest, 60 at full needle, in steps of 3.
    static int SpeedReadout(int speedometer) { return speedometer / 10 * -3; }

    ENG_REFLECT(DrunkLevel)

protected:
    std::vector<std::string> OptionalFields() const override;

private:
    bool Answer(const ObjectRef& OtherButton);
    eng::Task Destination(ObjectRef answerText);
    void DriveFrame();
    bool driveEnded_ = false;
};
