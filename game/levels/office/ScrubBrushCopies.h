// The three copies of the vertex scrub brush, each a row of `kScrubCopies` reporting to its level:
// `PaintClean` to the wall-painting level, `PaintCleanMiniGame` to the paint mini-game and
// `CleanComputer` to the computer-cleaning level.
#pragma once

#include "game/levels/office/VertexScrubBrush.h"

class PaintClean : public VertexScrubBrush {
protected:
    const ScrubCopy& Copy() const override { return kScrubCopies[0]; }
    ScrubReportController* Controller() const override;
    ENG_REFLECT(PaintClean)
};

class PaintCleanMiniGame : public VertexScrubBrush {
protected:
    const ScrubCopy& Copy() const override { return kScrubCopies[1]; }
    ScrubReportController* Controller() const override;
    ENG_REFLECT(PaintCleanMiniGame)
};

class CleanComputer : public VertexScrubBrush {
protected:
    const ScrubCopy& Copy() const override { return kScrubCopies[2]; }
    ScrubReportController* Controller() const override;
    ENG_REFLECT(CleanComputer)
};
