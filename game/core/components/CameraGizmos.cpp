#include "game/core/components/CameraGizmos.h"

#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(CameraGizmos, MyUtility::CustomGizmos::BaseGizmos, ENG_FIELDS(_camera), ENG_METHODS())
