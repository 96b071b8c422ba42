// The reflection tables of Recorder.h.
#include "tests/engine/core/Recorder.h"

#include "engine/core/Reflect.h"

namespace coretest {
// Methods listed here can be reached by a string, as in StartSequence("Steps") or Invoke("Ping",
// ...). A new method needs an entry before tests can name it.
ENG_REFLECT_IMPL(Recorder, eng::Behaviour, ENG_FIELDS(Label, Count, Speed, Word, Target),
                 ENG_METHODS(Ping, Add, SetSpeed, Say, Point, Steps))
ENG_REFLECT_IMPL(EarlyRecorder, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(Quiet, eng::Behaviour, ENG_FIELDS(Calls), ENG_METHODS(Touch))
}  // namespace coretest
