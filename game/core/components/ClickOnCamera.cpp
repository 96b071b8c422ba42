/*
 * Registers the type for reflection, with no fields or methods.
 */
#include "game/core/components/ClickOnCamera.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(ClickOnCamera, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
