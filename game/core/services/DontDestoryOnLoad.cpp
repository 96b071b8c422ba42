/*
 * Hands its owner to the engine's keep-across-scene-loads call as soon as it awakes.
 */
#include "game/core/services/DontDestoryOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void DontDestoryOnLoad::Awake() { eng::DontDestroyOnLoad(Owner()); }

ENG_REFLECT_IMPL(DontDestoryOnLoad, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
