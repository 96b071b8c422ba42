/*
 * Passes what a component asks for to the current engine: enabling and disabling, step sequences
 * and delayed calls, the last two keyed by the component's handle. A method given by name is
 * looked up on the object's own class first, so a wrong name is logged at the call and not when it
 * would fire. The method then runs under a guard, and a Task it returns is started as a sequence
 * on the same component. SendMessage does this for a whole object by way of CallMethod and
 * InvokeMethod.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {

Component::~Component() = default;

const ClassInfo& Component::StaticClass() {
    // A function-local static is built on first use, and building it calls the parent's
    // StaticClass(), so the parent's record is ready before its child's, whatever order the source
    // files are initialised in.
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = "Component";
        c.type = &typeid(Component);
        c.parent = &Object::StaticClass();
        c.isComponent = true;
        c.lifecycle = 0;
        return c;
    }();
    return info;
}

const ClassInfo& Behaviour::StaticClass() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = "Behaviour";
        c.type = &typeid(Behaviour);
        c.parent = &Component::StaticClass();
        c.isComponent = true;
        c.lifecycle = 0;
        return c;
    }();
    return info;
}

std::string Component::DebugName() const {
    return owner_ ? GetClass().name + " on " + owner_->Path() : GetClass().name;
}

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has does nothing, so a repeated call does not fire OnEnable or
    // OnDisable again.
    if (enabled == enabled_) return;
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        enabled_ = enabled;
        return;
    }
    if (enabled)
        e->EnableComponent(*this);
    else
        e->DisableComponent(*this);
}

// WakeComponent sets awoken_ just before it calls Awake, so code inside Awake may already start
// sequences.
bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy() && awoken_; }

SequenceHandle Component::StartSequence(Task task) {
    if (!task.Valid()) return {};
    if (!IsActiveAndEnabled() || IsDestroying()) {
        Log::Error(Str("sequence refused: ", DebugName(), " is not active"));
        return {};
    }
    return Engine::Current().Sequences().Start(GetHandle(), std::move(task));
}

SequenceHandle Component::StartSequence(std::string_view method) {
    const MethodInfo* m = GetClass().FindMethod(method);
    if (!m) {
        Log::Error(Str("StartSequence: class ", GetClass().name, " has no method \"", method, "\""));
        return {};
    }
    if (!m->returnsTask) {
        Log::Error(Str("StartSequence: ", GetClass().name, ".", method, " is not a sequence"));
        return {};
    }
    std::optional<Task> task;
    // The guarded call hands its task out through the optional; when the call fails the task stays
    // unset and there is nothing to start.
    if (!Engine::Guard("StartSequence", m->name, [&] { task = m->invoke(this, Arg{}); })) return {};
    return task ? StartSequence(std::move(*task)) : SequenceHandle{};
}

void Component::StopSequence(const SequenceHandle& handle) { handle.Stop(); }

void Component::StopAllSequences() {
    if (Engine* e = Engine::CurrentOrNull()) e->Sequences().StopAllOf(GetHandle());
}

void Component::Invoke(std::string_view method, float delay, Arg arg) {
    const MethodInfo* m = GetClass().FindMethod(method);
    if (!m) {
        Log::Error(Str("Invoke: class ", GetClass().name, " has no method \"", method, "\""));
        return;
    }
    Engine& e = Engine::Current();
    // The due time is absolute: at gameTime 12.0 a delay of 1.5 falls due at 13.5, however long
    // that takes in real time.
    e.Delayed().Add(*this, *m, e.GetTime().gameTime + delay, std::move(arg));
}

void Component::InvokeAfter(float seconds, std::function<void()> fn) {
    if (!fn) return;
    Engine& e = Engine::Current();
    // A negative delay becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison is false.
    e.Delayed().AddCallable(GetHandle(), std::move(fn), e.GetTime().gameTime + std::max(0.0f, seconds), DebugName());
}

void Component::CancelInvoke(std::string_view method) {
    if (Engine* e = Engine::CurrentOrNull()) e->Delayed().Cancel(GetHandle(), method);
}

void Component::CancelInvoke() {
    // This drops callables as well, which the form by name cannot match because they carry no
    // method.
    if (Engine* e = Engine::CurrentOrNull()) e->Delayed().CancelAll(GetHandle());
}

bool Component::IsInvoking(std::string_view method) const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->Delayed().IsPending(GetHandle(), method);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->Delayed().IsPending(GetHandle());
}

bool CallMethod(Component& target, std::string_view method, const Arg& arg) {
    const ClassInfo& cls = target.GetClass();
    const MethodInfo* m = cls.FindMethod(method);
    if (!m) {
        Log::Error(Str("class ", cls.name, " has no method \"", method, "\" (called on ", target.DebugName(), ")"));
        return false;
    }
    return InvokeMethod(target, *m, arg);
}

bool InvokeMethod(Component& target, const MethodInfo& m, const Arg& arg) {
    return Engine::GuardNamed(
        "call by name", [&] { return target.GetClass().name + "." + m.name; },
        [&] {
            std::optional<Task> task = m.invoke(&target, arg);
            // StartSequence may refuse the task, for instance on a disabled component; the result
            // is still true, since the method itself ran.
            if (task) target.StartSequence(std::move(*task));
        });
}

bool SendMessage(GameObject& target, std::string_view method, const Arg& arg) {
    // The receivers are the components that list it now; calls may add or remove components, so
    // they are held by handle. Up to eight on the stack (animation events send one every few
    // frames, and a steady frame makes no allocation); more go in a vector.
    constexpr size_t kInline = 8;
    Handle inlineReceivers[kInline];
    std::vector<Handle> more;
    size_t count = 0;
    for (auto& c : target.Components()) {
        // Components without the method are left out here, so CallMethod does not log an error for
        // each of them.
        if (c->IsDestroying() || !c->GetClass().FindMethod(method)) continue;
        if (count < kInline)
            inlineReceivers[count] = c->GetHandle();
        else
            more.push_back(c->GetHandle());
        ++count;
    }
    if (count == 0) {
        Log::Error(Str("no component of ", target.Path(), " has a method \"", method, "\""));
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
        // A receiver destroyed by an earlier one resolves to null and is passed over without
        // counting as a failure. Receiver 10 is at more[2].
        Object* o = HandleTable::Resolve(i < kInline ? inlineReceivers[i] : more[i - kInline]);
        // The call stands to the left of && so that the remaining receivers still get the message
        // after one has failed.
        if (o) ok = CallMethod(*static_cast<Component*>(o), method, arg) && ok;
    }
    return ok;
}

}  // namespace eng
