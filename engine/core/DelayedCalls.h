// Delayed calls: a method by name on a component, or a callable bound to a host object, fired in
// game time in the order they fall due (ties in the order they were made). They keep running while
// their object is hidden; a call whose object was destroyed is dropped. Calls made while the due
// calls run join the next frame. Pending calls are listed by host too, so cancelling or asking
// about one host's calls looks at that host's only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Handle.h"
#include "engine/core/HostLists.h"

namespace eng {

class Component;
struct MethodInfo;

class DelayedCalls {
public:
    // `method` must already be resolved on the target's class.
    void Add(Component& target, const MethodInfo& method, double due, Arg arg);
    void AddCallable(Handle host, std::function<void()> fn, double due, std::string label);
    void Cancel(Handle target, std::string_view method);
    void CancelAll(Handle target);
    bool IsPending(Handle target, std::string_view method) const;
    bool IsPending(Handle target) const;
    size_t Count() const { return live_; }
    // Fires every call due at `now` that was made before this call.
    void FireDue(double now);
    void Clear();

private:
    struct Call {
        uint64_t seq = 0;  // 0 while the slot is free
        Handle target;
        const MethodInfo* method = nullptr;  // null for callables
        Arg arg;
        std::function<void()> fn;
        std::string label;
        bool cancelled = false;
    };
    // The heap holds small entries by value; the payload stays in its slot.
    struct Entry {
        double due;
        uint64_t seq;
        uint32_t slot;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    uint32_t TakeSlot();
    void Push(uint32_t slot, double due);
    // A call that will not run (spent or cancelled) leaves its host's list.
    void Unlist(uint32_t slot);
    const std::vector<uint32_t>* Listed(Handle target) const;

    std::vector<Call> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Entry> heap_;
    std::vector<Entry> later_;    // made while firing: back on the heap after
    HostLists<uint32_t> byHost_;  // by host handle index: its pending slots
    uint64_t nextSeq_ = 1;
    size_t live_ = 0;
};

}  // namespace eng
