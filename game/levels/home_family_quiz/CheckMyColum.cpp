/*
 * Registers the board item's two values for reflection; it adds no behaviour.
 */
#include "game/levels/home_family_quiz/CheckMyColum.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(CheckMyColum, eng::Behaviour, ENG_FIELDS(Colum, MyIndex), ENG_METHODS())
