/*
 * Registers the drawing colour as a reflected field for the derived aids.
 */
#include "game/core/components/BaseGizmos.h"

#include "engine/core/Reflect.h"

namespace MyUtility::CustomGizmos {
ENG_REFLECT_IMPL(BaseGizmos, eng::Behaviour, ENG_FIELDS(color), ENG_METHODS())
}  // namespace MyUtility::CustomGizmos
