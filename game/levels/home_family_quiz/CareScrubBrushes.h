// The care levels' copies of the vertex scrub brush, each a row of `kScrubCopies` reporting to its
// level: `CleanFloor` to the carpet room it names (`carpetLevel`), `MassageClean` to the massage
// level and `BossRashClean` to the rash level, both through their level's `Instance`.
#pragma once

#include "game/levels/home_family_quiz/CarpetLevel.h"
#include "game/levels/office/VertexScrubBrush.h"

class CleanFloor : public VertexScrubBrush {
public:
    eng::Ref<CarpetLevel> carpetLevel;

protected:
    const ScrubCopy& Copy() const override { return kScrubCopies[3]; }
    ScrubReportController* Controller() const override;
    ENG_REFLECT(CleanFloor)
};

class MassageClean : public VertexScrubBrush {
protected:
    const ScrubCopy& Copy() const override { return kScrubCopies[4]; }
    ScrubReportController* Controller() const override;
    ENG_REFLECT(MassageClean)
};

class BossRashClean : public VertexScrubBrush {
protected:
    const ScrubCopy& Copy() const override { return kScrubCopies[5]; }
    ScrubReportController* Controller() const override;
    ENG_REFLECT(BossRashClean)
};
