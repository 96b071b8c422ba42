#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {
namespace {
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

void DelayedCalls::Add(Component& target, const MethodInfo& method, double due, Arg arg) {
    uint32_t s = TakeSlot();
    Call& c = slots_[s];
    c.seq = nextSeq_++;
    c.target = target.GetHandle();
    c.method = &method;
    c.arg = std::move(arg);
    c.cancelled = false;
    heap_.push_back({due, c.seq, s});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
    ++live_;
}

void DelayedCalls::AddCallable(Handle host, std::function<void()> fn, double due, std::string label) {
    uint32_t s = TakeSlot();
    Call& c = slots_[s];
    c.seq = nextSeq_++;
    c.target = host;
    c.method = nullptr;
    c.fn = std::move(fn);
    c.label = std::move(label);
    c.cancelled = false;
    heap_.push_back({due, c.seq, s});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
    ++live_;
}

void DelayedCalls::Cancel(Handle target, std::string_view method) {
    for (Call& c : slots_) {
        if (c.seq != 0 && !c.cancelled && c.target == target && c.method && c.method->name == method) {
            c.cancelled = true;
            --live_;
        }
    }
}

void DelayedCalls::CancelAll(Handle target) {
    for (Call& c : slots_) {
        if (c.seq != 0 && !c.cancelled && c.target == target) {
            c.cancelled = true;
            --live_;
        }
    }
}

bool DelayedCalls::IsPending(Handle target, std::string_view method) const {
    for (const Call& c : slots_) {
        if (c.seq != 0 && !c.cancelled && c.target == target && c.method && c.method->name == method) return true;
    }
    return false;
}

bool DelayedCalls::IsPending(Handle target) const {
    for (const Call& c : slots_) {
        if (c.seq != 0 && !c.cancelled && c.target == target) return true;
    }
    return false;
}

void DelayedCalls::FireDue(double now) {
    const uint64_t limit = nextSeq_;
    std::vector<Entry> later;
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
            Handle target = slots_[s].target;
            if (const MethodInfo* m = slots_[s].method) {
                if (Object* o = HandleTable::Resolve(target)) {
                    auto* comp = static_cast<Component*>(o);
                    Arg arg = std::move(slots_[s].arg);
                    Engine::Guard("delayed call", m->name, [&] {
                        std::optional<Task> task = m->invoke(comp, arg);
                        if (task) comp->StartSequence(std::move(*task));
                    });
                }
            } else if (target.IsNull() || HandleTable::Resolve(target)) {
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
}

void DelayedCalls::Clear() {
    heap_.clear();
    slots_.clear();
    freeSlots_.clear();
    live_ = 0;
}

}  // namespace eng
