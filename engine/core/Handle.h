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
    static Object* Resolve(Handle handle);
    static size_t LiveCount();
};

}  // namespace eng
