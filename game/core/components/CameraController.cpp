/*
 * Publishes the component through `Instance` in `Awake`; a later one replaces it.
 */
#include "game/core/components/CameraController.h"

#include "engine/core/Reflect.h"

eng::Ref<CameraController> CameraController::Instance;

void CameraController::Awake() { Instance = this; }

ENG_REFLECT_IMPL(CameraController, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
