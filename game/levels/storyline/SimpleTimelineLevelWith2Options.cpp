/*
 * Registers the sealed level with reflection, adding no members of its own.
 */
#include "game/levels/storyline/SimpleTimelineLevelWith2Options.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(SimpleTimelineLevelWith2Options, TwoOptionTimeline, ENG_FIELDS(), ENG_METHODS())
