// The fart-pills prank, told in sub-scenes: a candle (lost) or a lighter that leads on, then a rope
// (won) or oil (lost). The opening timeline (`Director`, inside Group1) pauses for the tap; the
// retry checkpoint resumes straight at stage 2 with the office camera at marker 0.
#pragma once

#include <cstdint>

#include "game/levels/common/GroupTimelinePrank.h"

class Prank10_FartPillsController : public GroupTimelinePrank {
public:
    static eng::Ref<Prank10_FartPillsController> Instance;
    static int32_t LevelProgressIndex;  // survives reloads, never saved

    void Awake() override;
    void Start() override;
    void StartLevel();

protected:
    void StageTwoSwapped(bool rope) override;

    ENG_REFLECT(Prank10_FartPillsController)
};
