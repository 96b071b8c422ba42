// A list of run-time callables for an interface event (a button's click, a slider's new value): the
// engine's event list, called with the element's name for the log line of a failing listener.
#pragma once

#include <string>

#include "engine/core/EventList.h"

namespace eng {

template <typename... Args>
class UiEvent : public EventList<Args...> {
public:
    UiEvent() : EventList<Args...>("interface listener") {}
    void Invoke(const std::string& who, Args... args) { this->InvokeAs(who, args...); }
};

}  // namespace eng
