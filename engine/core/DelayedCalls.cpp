/*
 * Keeps each pending call in two parts: the payload in a slot of slots_, and a small heap entry
 * with its due time, sequence number and slot. Add and AddCallable fill a slot and Push it;
 * FireDue pops entries as they fall due, runs those not cancelled and frees their slots. The host
 * lists let cancelling and asking skip the heap. A slot is reused only after its heap entry is
 * popped, since the entry knows it by number alone.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {
namespace {
// Allows for rounding in the sums of delays and frame times. A float delay of 0.1 is about
// 0.1000000015 as a double, so at a clock of 0.1 the call would otherwise wait one more frame.
constexpr double kClockEpsilon = 1e-7;
}

uint32_t DelayedCalls::TakeSlot() {
    if (!freeSlots_.empty()) {
        uint32_t s = freeSlots_.back();
        freeSlots_.pop_back();
        return s;
    }
    slots_.emplace_back();
    return static_cast<uint32_t>(slots_.size() - 1);
}

void DelayedCalls::Push(uint32_t s, double due) {
    Call& c = slots_[s];
    c.seq = nextSeq_++;
    c.cancelled = false;
    heap_.push_back({due, c.seq, s});
    // Later puts the latest entry last, so the front is the earliest call and, between equal due
    // times, the one made first.
    std::push_heap(heap_.begin(), heap_.end(), Later{});
    // The list is keyed by the host, so the caller must have set c.target before Push.
    byHost_.Add(c.target.index, s);
    ++live_;
}

void DelayedCalls::Add(Component& target, const MethodInfo& method, double due, Arg arg) {
    uint32_t s = TakeSlot();
    Call& c = slots_[s];
    c.target = target.GetHandle();
    c.method = &method;
    c.arg = std::move(arg);
    Push(s, due);
}

void DelayedCalls::AddCallable(Handle host, std::function<void()> fn, double due, std::string label) {
    uint32_t s = TakeSlot();
    Call& c = slots_[s];
    c.target = host;
    c.method = nullptr;
    c.fn = std::move(fn);
    c.label = std::move(label);
    Push(s, due);
}

void DelayedCalls::Unlist(uint32_t s) { byHost_.Remove(slots_[s].target.index, s, true); }

const std::vector<uint32_t>* DelayedCalls::Listed(Handle target) const { return byHost_.Find(target.index); }

void DelayedCalls::Cancel(Handle target, std::string_view method) {
    const std::vector<uint32_t>* listed = Listed(target);
    if (!listed) return;
    // Unlisting changes the list, so pick the next match afresh each time.
    for (;;) {
        listed = Listed(target);
        if (!listed) return;
        uint32_t match = UINT32_MAX;
        for (uint32_t s : *listed) {
            const Call& c = slots_[s];
            // The list is keyed by handle index alone, so the full handle is compared too.
            // Callables have no method and are not matched.
            if (c.target == target && c.method && c.method->name == method) {
                match = s;
                break;
            }
        }
        if (match == UINT32_MAX) return;
        // The heap entry stays behind and the slot is not freed yet: a new call in it would be
        // fired by the old entry. FireDue frees it when that entry comes up.
        slots_[match].cancelled = true;
        slots_[match].fn = nullptr;
        --live_;
        Unlist(match);
    }
}

void DelayedCalls::CancelAll(Handle target) {
    for (;;) {
        const std::vector<uint32_t>* listed = Listed(target);
        if (!listed) return;
        uint32_t match = UINT32_MAX;
        for (uint32_t s : *listed) {
            if (slots_[s].target == target) {
                match = s;
                break;
            }
        }
        if (match == UINT32_MAX) break;
        slots_[match].cancelled = true;
        slots_[match].fn = nullptr;
        --live_;
        Unlist(match);
    }
}

bool DelayedCalls::IsPending(Handle target, std::string_view method) const {
    const std::vector<uint32_t>* listed = Listed(target);
    if (!listed) return false;
    for (uint32_t s : *listed) {
        const Call& c = slots_[s];
        if (c.target == target && c.method && c.method->name == method) return true;
    }
    return false;
}

bool DelayedCalls::IsPending(Handle target) const {
    const std::vector<uint32_t>* listed = Listed(target);
    if (!listed) return false;
    for (uint32_t s : *listed) {
        if (slots_[s].target == target) return true;
    }
    return false;
}

void DelayedCalls::FireDue(double now) {
    // Only calls numbered below this may fire. With nextSeq_ at 5, calls 1 to 4 run, and a
    // zero-delay call made by one of them gets 5 and waits. Without the limit, a call that adds
    // itself again with no delay would loop here for good.
    const uint64_t limit = nextSeq_;
    std::vector<Entry>& later = later_;
    while (!heap_.empty()) {
        Entry top = heap_.front();
        if (top.due > now + kClockEpsilon) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        heap_.pop_back();
        if (top.seq >= limit) {  // made while firing: next frame
            later.push_back(top);
            continue;
        }
        const uint32_t s = top.slot;
        if (!slots_[s].cancelled) {
            --live_;
            slots_[s].cancelled = true;  // spent: a cancel from inside the call finds nothing
            Unlist(s);
            Handle target = slots_[s].target;
            if (const MethodInfo* m = slots_[s].method) {
                if (Object* o = HandleTable::Resolve(target)) {
                    auto* comp = static_cast<Component*>(o);
                    // Moved out first, because the method may add calls, and growing slots_ would
                    // move the payload while it is in use.
                    Arg arg = std::move(slots_[s].arg);
                    Engine::Guard("delayed call", m->name, [&] {
                        std::optional<Task> task = m->invoke(comp, arg);
                        if (task) comp->StartSequence(std::move(*task));
                    });
                }
            } else if (target.IsNull() || HandleTable::Resolve(target)) {
                // A callable with a null host is bound to nothing and fires regardless; one whose
                // host is gone is dropped. It is moved out of the slot for the same reason as the
                // argument above.
                std::function<void()> fn = std::move(slots_[s].fn);
                std::string label = std::move(slots_[s].label);
                Engine::Guard("delayed call", label, [&] { fn(); });
            }
        }
        // The call may have added calls, so the slot is looked up again.
        Call& c = slots_[s];
        c.seq = 0;
        c.arg = {};
        c.fn = nullptr;
        c.label.clear();
        c.method = nullptr;
        freeSlots_.push_back(s);
    }
    for (const Entry& e : later) {
        heap_.push_back(e);
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }
    later.clear();
}

void DelayedCalls::Clear() {
    // Pending calls are dropped without running. Call this only outside FireDue, which goes back
    // to its slot after a call returns.
    heap_.clear();
    slots_.clear();
    freeSlots_.clear();
    byHost_.Clear();
    live_ = 0;
}

}  // namespace eng
