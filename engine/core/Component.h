// Components: the behaviour attached to scene objects. Lifecycle, in the order the engine keeps:
// Awake once when the object is first active in the scene (all of a scene's or an instantiated
// asset's Awakes before any of their Starts), OnEnable on every activation, Start once before the
// first frame step, Update / FixedUpdate / LateUpdate while active and enabled, OnDisable on
// deactivation, OnDestroy when destroyed. A component hosts step sequences and delayed calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Arg.h"
#include "engine/core/Object.h"
#include "engine/core/Sequences.h"

namespace eng {

class GameObject;
struct MethodInfo;

// Lifecycle steps a class overrides, so the frame only walks components that have them.
enum LifecycleBits : uint32_t { kHasUpdate = 1, kHasFixedUpdate = 2, kHasLateUpdate = 4 };

namespace detail {
// A member pointer names the class that declares the member, so an inherited step has the base's type.
template <typename C, typename M1, typename M2>
constexpr bool Overrides(M1, M2) {
    return !std::is_same_v<M1, M2>;
}
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override { return StaticClass(); }

    GameObject& Owner() const { return *owner_; }
    GameObject* OwnerPtr() const { return owner_; }
    std::string DebugName() const override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the scene and enabled: the state in which it gets frame steps.
    bool IsActiveAndEnabled() const;
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }

    // Lifecycle steps; override what the class needs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // After Instantiate copied the reflected fields from `source`; for state that is not reflected.
    virtual void OnCloned(const Component& source) { (void)source; }

    // Step sequences hosted here. Refused (and logged) while not active and enabled.
    SequenceHandle StartSequence(Task task);
    // Starts a reflected method returning Task by name.
    SequenceHandle StartSequence(std::string_view method);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Delayed calls by method name, in game time. They keep running while the object is hidden
    // and die with it.
    void Invoke(std::string_view method, float delay, Arg arg = {});
    // A callable after `seconds` of game time, bound to this component: it survives deactivation,
    // dies with the component and is cancelled by CancelInvoke().
    void InvokeAfter(float seconds, std::function<void()> fn);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    int ExecutionOrder() const { return executionOrder_; }
    uint32_t LifecycleBits() const { return lifecycle_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without an OnDisable since
    bool startQueued_ = false;
    int executionOrder_ = 0;
    uint32_t lifecycle_ = 0;
};

// Scripts: components written by the game. Same as Component; the name reads as intent.
class Behaviour : public Component {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override { return StaticClass(); }
};

// Calls a reflected method by name. Unknown names and wrong arguments are logged with class and
// name; returns whether the method ran. Task methods start as sequences on the component.
bool CallMethod(Component& target, std::string_view method, const Arg& arg = {});
// Calls the method on every component of the object that lists it; logs when none does.
bool SendMessage(GameObject& target, std::string_view method, const Arg& arg = {});
// Calls a method already looked up on the target's class (a name resolved once, called often).
bool InvokeMethod(Component& target, const MethodInfo& method, const Arg& arg = {});

}  // namespace eng
