/*
 * Registers the sleeper's three object references by name; it adds no behaviour of its own.
 */
#include "game/levels/office/SleepingEmployee.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(SleepingEmployee, eng::Behaviour, ENG_FIELDS(Effect, MyCameraAngle, MySpeakText), ENG_METHODS())
