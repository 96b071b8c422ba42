// The reflection tables of UiFixture.h.
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Reflect.h"

namespace uitest {
// Registers the three recording components with the engine's reflection; Receiver alone lists
// methods, and none of them lists a field.
ENG_REFLECT_IMPL(Receiver, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Hit, Count, Named, Flag, Amount, Pick, Show))
ENG_REFLECT_IMPL(PointerLog, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(ClickLog, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
}  // namespace uitest
