// The computer-cleaning level: the wall-painting level's flow with the boss's laptops hidden at the
// start, the cleaning tool (`DragCleanComputer`, brush `CleanComputer`: Done from 85 %, no haptics)
// and a Done that hides its button first. Always won.
#pragma once

#include "game/levels/office/ScrubPhoneLevel.h"

class CleanComputerController : public ScrubPhoneLevel {
public:
    static eng::Ref<CleanComputerController> Instance;

    void Awake() override;

protected:
    void OwnSetUp() override;
    bool DoneHidesButtonFirst() const override { return true; }

    ENG_REFLECT(CleanComputerController)
};
