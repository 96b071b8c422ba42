/*
 * Schedules the removal once, in `Start`, so changing `DestroyTime` afterwards has no effect.
 */
#include "game/core/components/DestroyInTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void DestroyInTime::Start() { eng::Destroy(&Owner(), static_cast<float>(DestroyTime)); }

ENG_REFLECT_IMPL(DestroyInTime, eng::Behaviour, ENG_FIELDS(DestroyTime), ENG_METHODS())
