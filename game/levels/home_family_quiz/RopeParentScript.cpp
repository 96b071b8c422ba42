/*
 * Registers the rope's three object references for reflection, with no methods.
 */
#include "game/levels/home_family_quiz/RopeParentScript.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(RopeParentScript, eng::Behaviour, ENG_FIELDS(Rope, StartPoint, EndPoint), ENG_METHODS())
