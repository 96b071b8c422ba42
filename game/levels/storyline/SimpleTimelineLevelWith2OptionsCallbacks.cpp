/*
 * Registers the overridable twin with reflection, adding no members either.
 */
#include "game/levels/storyline/SimpleTimelineLevelWith2OptionsCallbacks.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(SimpleTimelineLevelWith2OptionsCallbacks, TwoOptionTimeline, ENG_FIELDS(), ENG_METHODS())
