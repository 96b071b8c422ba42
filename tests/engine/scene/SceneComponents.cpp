// The reflection tables of SceneComponents.h.
#include "tests/engine/scene/SceneComponents.h"

#include "engine/core/Reflect.h"

namespace scenetest {
// These lists name what content can set and bindings can call. Members that the code itself writes
// are left out: ChildSetAtAwake in AllKinds, and Picked, Said and Score in Quiz. A field added to
// the header needs adding here too, or the loader has no name by which to find it.
ENG_RECORD_IMPL(Row, ENG_FIELDS(Label, Tags))
ENG_RECORD_IMPL(Inner, ENG_FIELDS(Label, Weight, Where, Rows))
ENG_RECORD_IMPL(Call, ENG_FIELDS(Target, Method))
ENG_REFLECT_IMPL(Holder, eng::Behaviour, ENG_FIELDS(Held), ENG_METHODS(Hold))
ENG_REFLECT_IMPL(AllKinds, eng::Behaviour,
                 ENG_FIELDS(Flag, Count, Small, Ratio, Precise, Word, V2, V3, V4, Turn, TurnQ, Tint, TintA, TintList,
                            Mode, ModeNumber, Self, Child, SceneThing, Cup, Noise, Numbers, Points, Inside, Many,
                            OnDone),
                 ENG_METHODS(Done))
ENG_REFLECT_IMPL(Quiz, eng::Behaviour, ENG_FIELDS(Panels, FirstYes), ENG_METHODS(Pick, Say, AddScore))
ENG_REFLECT_IMPL(Answer, eng::Behaviour, ENG_FIELDS(Other, Chosen), ENG_METHODS())
ENG_REFLECT_IMPL(Faulty, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(Relay, eng::Behaviour, ENG_FIELDS(OnPassed), ENG_METHODS(Pass))
}  // namespace scenetest
