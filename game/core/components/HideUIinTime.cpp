/*
 * `OnEnable` schedules `HideNow` by its name, so the string and the method must be renamed
 * together.
 */
#include "game/core/components/HideUIinTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void HideUIinTime::OnEnable() { Invoke("HideNow", time); }

void HideUIinTime::HideNow() { Owner().SetActive(false); }

ENG_REFLECT_IMPL(HideUIinTime, eng::Behaviour, ENG_FIELDS(time), ENG_METHODS(HideNow))
