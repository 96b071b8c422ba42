// The fire prank, told in sub-scenes: an intro (Group0, holding `Director`) that pauses for the tap,
// then the candle (lost) or the lighter, then the rope or the oil; a closing scene (Group6) follows
// the stage-2 outcome. The rope's end comes from its timeline (`ShowLevelComplete`, read by
// `Status`); the oil fails by time. The retry checkpoint resumes at stage 2 with the office camera at
// marker 2 and the fan out.
#pragma once

#include <cstdint>

#include "game/levels/common/GroupTimelinePrank.h"

class Prank9_FireController : public GroupTimelinePrank {
public:
    static eng::Ref<Prank9_FireController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    ObjectRef Group0, Group6, BossSpeakText, BossLeaveText, FanTemp;
    int32_t Status = 1;  // the stage-2 outcome played: 1 rope, 2 oil

    void Awake() override;
    void Start() override;
    void TapToStartBtnClick();
    void StartLevel();
    void ShowGrp1();
    void ShowExtro();
    void ShowLevelComplete();
    eng::Task PlayBossAngry();

protected:
    void StageTwoSwapped(bool rope) override;

    ENG_REFLECT(Prank9_FireController)
};
