/*
 * Tells each brush which level receives its reports. The level headers are needed here because
 * converting to `ScrubReportController*` requires the complete class.
 */
#include "game/levels/home_family_quiz/CareScrubBrushes.h"

#include "engine/core/Reflect.h"
#include "game/levels/bosslife/BossRashController.h"
#include "game/levels/home_family_quiz/MassageController.h"

ScrubReportController* CleanFloor::Controller() const { return carpetLevel.Get(); }
// The level is looked up on each call, so a brush holds no pointer of its own to go stale.
ScrubReportController* MassageClean::Controller() const { return MassageController::Instance.Get(); }
ScrubReportController* BossRashClean::Controller() const { return BossRashController::Instance.Get(); }

ENG_REFLECT_IMPL(CleanFloor, VertexScrubBrush, ENG_FIELDS(carpetLevel), ENG_METHODS())
ENG_REFLECT_IMPL(MassageClean, VertexScrubBrush, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(BossRashClean, VertexScrubBrush, ENG_FIELDS(), ENG_METHODS())
