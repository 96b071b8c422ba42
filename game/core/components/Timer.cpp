// The reflection table of Timer.h.
#include "game/core/components/Timer.h"

#include "engine/core/Reflect.h"

ENG_RECORD_IMPL(Timer, ENG_FIELDS(currentTime, maxTime, isRunning))
