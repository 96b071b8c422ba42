// A typed multicast list of callables: subscribe returns an id, calls go out in subscription order.
// Unsubscribing is safe at any time, also from inside a call being delivered: a listener removed
// while the list is being called is skipped, one added then waits for the next call. A listener
// that throws is logged with the list's name and the rest still run. Calls are synchronous, on the
// caller's thread (the service events that arrive from outside are queued in ServiceEvent).
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

template <typename... Args>
class EventList {
public:
    using Listener = std::function<void(Args...)>;

    explicit EventList(std::string name = "event") : name_(std::move(name)) {}

    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    // Unknown and already removed ids are ignored.
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    const std::string& Name() const { return name_; }

    void Invoke(Args... args) { Call("event listener", name_, args...); }
    // The same, the line of a failing listener naming the list and `who` raised it.
    void InvokeAs(const std::string& who, Args... args) { Call(name_.c_str(), who, args...); }

private:
    void Call(const char* what, const std::string& who, Args... args) {
        if (listeners_.empty()) return;
        std::vector<int> ids;
        ids.reserve(listeners_.size());
        for (const Entry& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == listeners_.end() || !it->fn) continue;
            Listener fn = it->fn;  // a copy: the listener may remove itself
            Engine::Guard(what, who, [&] { fn(args...); });
        }
    }

    struct Entry {
        int id;
        Listener fn;
    };
    std::string name_;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace eng
