// A handler bound in content: a target object, a method name and one argument, called by name.
// With Component set, the method is called on the first component of that class on the target;
// otherwise on every component of the target that lists it. Bindings run in the order they are
// listed. A missing target, class or method is one log line naming the owner and the binding.
// A dynamic binding hands its method the value the event carries (the object that entered a
// trigger, a drag report) instead of an argument of its own; content writes "dynamic": true.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/GameObject.h"

namespace eng {

struct EventBinding {
    Ref<GameObject> Target;
    std::string Component;  // optional class name
    std::string Method;
    ArgKind Argument = ArgKind::None;
    int Int = 0;
    float Float = 0.0f;
    std::string String;
    bool Bool = false;
    Ref<eng::Object> Object;
    std::shared_ptr<Resource> Asset;
    bool Dynamic = false;  // the method gets the event's value; Argument is then the method's kind

    Arg ToArg() const;

    ENG_RECORD(EventBinding)
};

// Calls every binding in order; `owner` and `event` name them in log lines. Dynamic bindings get
// `value`; one whose method wants another kind of value is logged and skipped.
void InvokeBindings(const std::vector<EventBinding>& bindings, const eng::Object& owner, const char* event,
                    const Arg& value = {});

}  // namespace eng
