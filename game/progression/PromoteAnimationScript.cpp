// Registers the class with the content loader.
#include "game/progression/PromoteAnimationScript.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(PromoteAnimationScript, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
