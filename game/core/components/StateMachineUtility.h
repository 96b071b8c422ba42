// A small finite-state machine for level code: states keyed by the members of an enumeration, each
// with entry, exit and per-frame handler lists, and a machine that switches between them and
// announces every switch. The owner adds its states, calls Update once per frame and may ask for
// the current key again every frame (that does nothing). A switch to a key never added, or a second
// state under one key, is one error line naming the key; nothing is thrown across the frame.
// Limits: main thread only; a handler that switches again runs a nested switch at that point.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace StateMachineUtility {

// The registered names of an enumeration's members ("Display"), or the number when it has none.
std::string StateKeyName(std::type_index enumeration, int value);
void LogStateChange(const std::string& previous, const std::string& next);
void LogDuplicateState(const std::string& key);
void LogMissingState(const std::string& key);

template <typename E>
std::string KeyName(E key) {
    return StateKeyName(typeid(E), static_cast<int>(key));
}

template <typename T>
class IBaseState {
public:
    virtual ~IBaseState() = default;
    virtual T State() const = 0;
    virtual void OnEntry() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
};

template <typename T>
class BaseState : public IBaseState<T> {
public:
    using Handlers = std::vector<std::function<void()>>;
    Handlers onEntry;
    Handlers onExit;
    Handlers onUpdate;

    T State() const final { return m_state; }
    void OnEntry() override { Run(onEntry); }
    void OnExit() override { Run(onExit); }
    void OnUpdate() override { Run(onUpdate); }

protected:
    explicit BaseState(T state) : m_state(state) {}
    const T m_state;

private:
    // A handler may add another; the new one runs from the next call.
    static void Run(const Handlers& handlers) {
        const Handlers copy = handlers;
        for (const auto& h : copy)
            if (h) h();
    }
};

// A state with no behaviour of its own: owners give it handlers.
template <typename S>
class SimpleState : public BaseState<S> {
public:
    explicit SimpleState(S state) : BaseState<S>(state) {}
};

template <typename E, typename S>
class StateMachine {
public:
    using State = IBaseState<E>;
    std::map<E, std::shared_ptr<S>> states;
    // Previous (null on the first switch) and next.
    std::vector<std::function<void(State* previous, State* next)>> onStateChange;
    std::vector<std::function<void(State* state)>> onStateEnter;
    std::vector<std::function<void(State* state)>> onStateExit;

    void AddState(std::shared_ptr<S> data) {
        if (!data) return;
        const E key = data->State();
        if (states.count(key)) {
            LogDuplicateState(KeyName(key));
            return;
        }
        states.emplace(key, std::move(data));
    }

    // The current state stays current, and updated, after its key is removed.
    void RemoveState(E state) { states.erase(state); }

    void Update() {
        if (std::shared_ptr<State> current = currentState) current->OnUpdate();
    }

    void ChangeState(E state) {
        if (!currentState) {
            std::shared_ptr<State> next = Find(state);
            if (!next) return;
            currentState = next;
            Announce(onStateChange, nullptr, next.get());
            next->OnEntry();
            Announce(onStateEnter, next.get());
            return;
        }
        if (currentState->State() == state) return;
        std::shared_ptr<State> previous = currentState;
        previous->OnExit();
        Announce(onStateExit, previous.get());
        std::shared_ptr<State> next = Find(state);
        if (!next) return;  // the previous state stays current
        currentState = next;
        LogStateChange(KeyName(previous->State()), KeyName(next->State()));
        Announce(onStateChange, previous.get(), next.get());
        next->OnEntry();
        Announce(onStateEnter, next.get());
    }

    // The current state, or null before the first switch.
    State* Current() const { return currentState.get(); }

private:
    std::shared_ptr<State> Find(E state) const {
        auto it = states.find(state);
        if (it == states.end()) {
            LogMissingState(KeyName(state));
            return nullptr;
        }
        return it->second;
    }
    template <typename List, typename... A>
    static void Announce(const List& list, A... args) {
        const List copy = list;
        for (const auto& h : copy)
            if (h) h(args...);
    }

    std::shared_ptr<State> currentState;
};

enum class StateMachineStates { Display = 0, Hide = 1 };

// Eases an interface element's anchored position towards `pos` while current, three times the
// frame time's share of the way each frame, in game time.
class UIPositionLerpAnimation : public BaseState<StateMachineStates> {
public:
    UIPositionLerpAnimation(StateMachineStates m_state, eng::Ref<eng::RectTransform> transform, glm::vec2 pos);
    void OnUpdate() override;

private:
    eng::Ref<eng::RectTransform> transform;
    glm::vec2 pos;
};

}  // namespace StateMachineUtility
