// Calling content-bound handlers by name.
#include "engine/ui/EventBinding.h"
#include "engine/core/Reflect.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
// The variable exists only so that its initialiser registers the names during static
// initialisation.
const bool kArgKindNames = RegisterEnumNames<ArgKind>(
    "ArgKind",
    {{"None", 0}, {"Bool", 1}, {"Int", 2}, {"Float", 3}, {"String", 4}, {"Object", 5}, {"Resource", 6}, {"Record", 7}});
}  // namespace

// Only the field that Argument selects is read; values left in the others have no effect. The
// return after the switch covers a number outside the listed kinds.
Arg EventBinding::ToArg() const {
    switch (Argument) {
        case ArgKind::None: return {};
        case ArgKind::Bool: return Bool;
        case ArgKind::Int: return Int;
        case ArgKind::Float: return Float;
        case ArgKind::String: return String;
        case ArgKind::Object: return Object;
        case ArgKind::Resource: return Asset;
        case ArgKind::Record: return {};  // records come from events only
    }
    return {};
}

// A binding that cannot be called is logged with its index, counted from 0, and skipped; the ones
// after it still run.
void InvokeBindings(const std::vector<EventBinding>& bindings, const eng::Object& owner, const char* event,
                    const Arg& value) {
    // A handler may edit the list (or destroy the owner's object); call a copy.
    const std::vector<EventBinding> copy = bindings;
    for (size_t i = 0; i < copy.size(); ++i) {
        const EventBinding& b = copy[i];
        // Looked up anew for each binding, because an earlier handler may have destroyed this
        // target.
        GameObject* target = b.Target.Get();
        if (!target || target->IsDestroying()) {
            Log::Error(Str(owner.DebugName(), ": ", event, " binding ", i, " (", b.Method,
                           ") has no target object; set its Target to the object that has the method"));
            continue;
        }
        if (b.Method.empty()) {
            Log::Error(Str(owner.DebugName(), ": ", event, " binding ", i, " names no method; set its Method"));
            continue;
        }
        // The kinds must match exactly, with no conversion: a binding that declares Float is
        // skipped when the event carries an Int. Bindings that are not dynamic ignore the event's
        // value.
        if (b.Dynamic && KindOf(value) != b.Argument) {
            Log::Error(Str(owner.DebugName(), ": ", event, " binding ", i, " (", b.Method, ") takes ",
                           ArgKindName(b.Argument), " but the event carries ", ArgToString(value),
                           "; bind a method that takes what the event carries"));
            continue;
        }
        const Arg arg = b.Dynamic ? value : b.ToArg();
        if (b.Component.empty()) {
            SendMessage(*target, b.Method, arg);
            continue;
        }
        eng::Component* found = nullptr;
        for (const auto& c : target->Components()) {
            // Class names are compared as whole text, so the name of a base class does not find a
            // component of a derived one. The first match wins, and components being destroyed are
            // passed over.
            if (!c->IsDestroying() && c->GetClass().name == b.Component) {
                found = c.get();
                break;
            }
        }
        if (!found) {
            Log::Error(Str(owner.DebugName(), ": ", event, " binding ", i, " wants ", b.Component, ".", b.Method,
                           " but ", target->Path(), " has no ", b.Component,
                           "; add the component or fix the class name"));
            continue;
        }
        // No handler runs between the search and this call, so the plain pointer is still good
        // here.
        CallMethod(*found, b.Method, arg);
    }
}

ENG_RECORD_IMPL(EventBinding,
                ENG_FIELDS(Target, Component, Method, Argument, Int, Float, String, Bool, Object, Asset, Dynamic))
}  // namespace eng
