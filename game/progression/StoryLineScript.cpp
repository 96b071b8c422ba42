// Registers the class with the content loader.
#include "game/progression/StoryLineScript.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(StoryLineScript, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
