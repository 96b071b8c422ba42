/*
 * Holds the closing step that scrubbing controllers share; its callers run it before showing a win
 * page or calling a host, so CleaningCompleted is already true by then.
 */
#include "game/levels/office/ScrubReportController.h"

#include "engine/core/Reflect.h"

void ScrubReportController::FinishScrubbing() {
    Hide(PercentParent);
    CleaningCompleted = true;
    Hide(PaintImage);
}

ENG_REFLECT_IMPL(ScrubReportController, LevelScript,
                 ENG_FIELDS(blackMark, HelpImage, PercentParent, PaintImage, DoneButton, PercentageText,
                            PercentageImage, RoomDust_1, RoomDust_2, TotalDustCleared, CleaningCompleted),
                 ENG_METHODS())
