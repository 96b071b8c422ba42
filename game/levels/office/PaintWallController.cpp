/*
 * Publishes the wall-painting level through Instance, where its brush looks it up; the course of
 * the level is inherited from ScrubPhoneLevel.
 */
#include "game/levels/office/PaintWallController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<PaintWallController> PaintWallController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PaintWallController::Instance = nullptr; });
}

void PaintWallController::Awake() { Instance = this; }

ENG_REFLECT_IMPL(PaintWallController, ScrubPhoneLevel, ENG_FIELDS(), ENG_METHODS())
