/*
 * Publishes the component through `Instance` in `Awake` and registers its scene values for
 * reflection.
 */
#include "game/core/components/CameraJoystick.h"

#include "engine/core/Reflect.h"

eng::Ref<CameraJoystick> CameraJoystick::Instance;

void CameraJoystick::Awake() { Instance = this; }

ENG_REFLECT_IMPL(CameraJoystick, eng::Behaviour,
                 ENG_FIELDS(PlayerCharacter, PostionObj, xDistance, yDistance, zDistance), ENG_METHODS())
