// Lists kept per host object, found by the host's handle index: a plain array, so a lookup is one
// index and no hashing, and an emptied list keeps its memory for the next object that takes the
// same handle slot (slots are reused), so a host that comes and goes frees and allocates nothing.
// The lists hold what the scheduler that owns them puts in; they do not check generations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

template <typename T>
class HostLists {
public:
    void Add(uint32_t host, T value) {
        if (host >= lists_.size()) lists_.resize(std::max<size_t>(host + 1, lists_.size() * 2));
        lists_[host].push_back(value);
    }
    // The host's list, or null when it never had one.
    std::vector<T>* Find(uint32_t host) { return host < lists_.size() ? &lists_[host] : nullptr; }
    const std::vector<T>* Find(uint32_t host) const { return host < lists_.size() ? &lists_[host] : nullptr; }
    // Takes one entry out; order within a list is kept unless `anyOrder`.
    void Remove(uint32_t host, T value, bool anyOrder) {
        std::vector<T>* list = Find(host);
        if (!list) return;
        auto at = std::find(list->begin(), list->end(), value);
        if (at == list->end()) return;
        if (anyOrder) {
            *at = list->back();
            list->pop_back();
        } else {
            list->erase(at);
        }
    }
    void Clear() { lists_.clear(); }

private:
    std::vector<std::vector<T>> lists_;
};

}  // namespace eng
