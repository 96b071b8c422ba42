// The carpet room's data holder, as far as its carpet brush (`CleanFloor`) needs it: the scrub
// report, the carpet that goes when it is clean, the two celebration effects and the completion.
// The clean-home levels fill in the rest.
#pragma once

#include "game/levels/office/ScrubReportController.h"

class CarpetLevel : public ScrubReportController {
public:
    ObjectRef KitchenCarpet, Effect1, Effect2;

    // The carpet brush at 82 %: the panel and the carpet go, the effects show, the level is won.
    void ScrubCompleted() override;

    ENG_REFLECT(CarpetLevel)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"OptionsArray", "blackMark", "HelpImage", "PaintImage"};
    }
};
