/*
 * Registers the type for reflection so that scenes can carry it.
 */
#include "game/core/components/HideMesh.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(HideMesh, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
