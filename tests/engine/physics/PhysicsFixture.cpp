// The reflection tables of PhysicsFixture.h.
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/Reflect.h"

namespace phystest {
ENG_REFLECT_IMPL(ContactLog, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
}  // namespace phystest
