// Registers the class with the content loader.
#include "game/progression/CoinEffect_Midpath.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(CoinEffect_Midpath, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
