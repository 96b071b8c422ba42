/*
 * Connects each brush to the controller it reports to. The lookups stand here because turning a
 * controller pointer into its base type needs the full class definition, which the header does
 * without.
 */
#include "game/levels/office/ScrubBrushCopies.h"

#include "engine/core/Reflect.h"
#include "game/levels/office/CleanComputerController.h"
#include "game/levels/office/PaintWallController.h"
#include "game/levels/office/PaintWallControllerMiniGame.h"

// Instance is read on each call, not stored, so the result follows the current level and is null
// when none is set.
ScrubReportController* PaintClean::Controller() const { return PaintWallController::Instance.Get(); }
ScrubReportController* PaintCleanMiniGame::Controller() const { return PaintWallControllerMiniGame::Instance.Get(); }
ScrubReportController* CleanComputer::Controller() const { return CleanComputerController::Instance.Get(); }

ENG_REFLECT_IMPL(PaintClean, VertexScrubBrush, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(PaintCleanMiniGame, VertexScrubBrush, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(CleanComputer, VertexScrubBrush, ENG_FIELDS(), ENG_METHODS())
