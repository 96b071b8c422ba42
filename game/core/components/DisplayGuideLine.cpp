/*
 * Registers the guide's colour and axis choices as reflected fields.
 */
#include "game/core/components/DisplayGuideLine.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(DisplayGuideLine, eng::Behaviour, ENG_FIELDS(color, localX, localY, localZ), ENG_METHODS())
