// The wall-painting level: the boss phones, and the player paints the marked wall with the paint
// tool (`DragPaint`, brush `PaintClean`) until 99 %, or presses Done from 90 %. Always won.
#pragma once

#include "game/levels/office/ScrubPhoneLevel.h"

class PaintWallController : public ScrubPhoneLevel {
public:
    static eng::Ref<PaintWallController> Instance;

    void Awake() override;

    ENG_REFLECT(PaintWallController)
};
