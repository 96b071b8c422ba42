/*
 * Registers the camera reference and names `BaseGizmos` as the reflected parent.
 */
#include "game/core/components/CameraGizmos.h"

#include "engine/core/Reflect.h"

namespace MyUtility::CustomGizmos {
ENG_REFLECT_IMPL(CameraGizmos, MyUtility::CustomGizmos::BaseGizmos, ENG_FIELDS(_camera), ENG_METHODS())
}  // namespace MyUtility::CustomGizmos
