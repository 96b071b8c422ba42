// Generational handles for engine objects. Every object takes a slot in one process-wide table;
// destroying the object bumps the slot's generation, so old handles resolve to nothing.
// Limits: main thread only; slots are reused, generations are 32-bit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

class Object;

struct Handle {
    uint32_t index = 0;  // 0 is the null handle
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
    bool IsNull() const { return index == 0; }
};

class HandleTable {
public:
    static Handle Register(Object* object);
    static void Release(Handle handle);
    // Inline: every Ref follows one, many times a frame.
    static Object* Resolve(Handle handle) {
        if (handle.index == 0 || handle.index >= slotCount_) return nullptr;
        const Slot& s = slots_[handle.index];
        return s.generation == handle.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    // A view of the table (which lives, never freed, in Handle.cpp), kept current by Register.
    // Plain values, so no order of static construction or destruction can see it half made.
    static inline const Slot* slots_ = nullptr;
    static inline size_t slotCount_ = 0;
};

}  // namespace eng
