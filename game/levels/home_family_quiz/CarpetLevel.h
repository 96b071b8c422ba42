// The carpet room's data holder, shared by the clean-home level, the rooms' walker and the carpet
// brush (`CleanFloor`): the room scene with its own camera, the hint and the cleaning trigger the
// first walk changes, the scrub report, the carpet that goes when it is clean, the two celebration
// effects and the brush's completion.
#pragma once

#include "game/levels/office/ScrubReportController.h"

class CarpetLevel : public ScrubReportController {
public:
    ObjectRef MainGameObject;   // the room scene, hidden until the game view
    ObjectRef TriggerCollider;  // the tool's cleaning trigger
    ObjectRef Effect1, Effect2;
    ObjectRef KitchenCarpet;

    // The carpet brush at 82 %: the panel and the carpet go, the effects show, the level is won.
    void ScrubCompleted() override;

    ENG_REFLECT(CarpetLevel)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"AllPositions", "OptionsArray", "blackMark", "PaintImage"};
    }
};
