#include "engine/core/Handle.h"

#include <vector>

namespace eng {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots{1};  // slot 0 stays null
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
Table& GetTable() {
    static Table table;
    return table;
}
}  // namespace

Handle HandleTable::Register(Object* object) {
    Table& t = GetTable();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    Table& t = GetTable();
    if (handle.index == 0 || handle.index >= t.slots.size()) return;
    Slot& s = t.slots[handle.index];
    if (s.generation != handle.generation) return;
    s.object = nullptr;
    ++s.generation;
    t.freeList.push_back(handle.index);
    --t.live;
}

Object* HandleTable::Resolve(Handle handle) {
    Table& t = GetTable();
    if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
}

size_t HandleTable::LiveCount() { return GetTable().live; }

}  // namespace eng
