// What a scrubbing controller holds for its vertex scrub brushes: the report fields the brush reads
// and writes (share, percentage panel, Done button, the completed flag) and the completion the brush
// calls at its threshold. The chores that scrub (wall, mini-game, computer) and the care levels that
// scrub (carpet, massage, rash) carry it.
#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/levels/common/LevelScript.h"

class ScrubReportController : public LevelScript {
public:
    ObjectRef blackMark, HelpImage, PercentParent, PaintImage, DoneButton;
    eng::Ref<eng::Text> PercentageText;
    eng::Ref<eng::UiImage> PercentageImage;
    float RoomDust_1 = 0.0f;
    float RoomDust_2 = 0.0f;  // the carpet brush without `DiningHall` writes it; nothing reads it
    float TotalDustCleared = 0.0f;
    bool CleaningCompleted = false;

    // The brush's completion: the level ends, the mini-game reports to its host, the massage goes on.
    virtual void ScrubCompleted() = 0;

protected:
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }
    // The panel, the completed flag and the painted mark: the first steps of every completion.
    void FinishScrubbing();

    ENG_REFLECT(ScrubReportController)
};
