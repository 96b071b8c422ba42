// A list of run-time callables for an interface event (a button's click, a slider's new value).
// Calls go in the order added; a listener removed while the list is being called is skipped, one
// added then waits for the next call. A listener that throws is logged and the rest still run.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(const std::string& who, Args... args) {
        std::vector<int> ids;
        ids.reserve(listeners_.size());
        for (const Entry& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == listeners_.end() || !it->fn) continue;
            Listener fn = it->fn;
            Engine::Guard("interface listener", who, [&] { fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace eng
