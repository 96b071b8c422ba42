/*
 * Hands out and takes back slots in one growing array: freed indices are reused before the array
 * grows, and each release raises the slot's generation so older handles stop matching.
 */
#include "engine/core/Handle.h"

#include <vector>

namespace eng {
namespace {
struct Table {
    std::vector<HandleTable::Slot> slots{1};  // slot 0 stays null
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
// Never freed: objects held by statics may release their handles while the program exits.
Table& GetTable() {
    static Table* table = new Table;
    return *table;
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
        // Growing may have moved the array, so the view Resolve reads is refreshed; reusing a
        // freed slot moves nothing.
        slots_ = t.slots.data();
        slotCount_ = t.slots.size();
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    Table& t = GetTable();
    if (handle.index == 0 || handle.index >= t.slots.size()) return;
    HandleTable::Slot& s = t.slots[handle.index];
    // Releasing {5, 1} leaves generation 2 in slot 5, so a repeated release stops here and cannot
    // list the index twice.
    if (s.generation != handle.generation) return;
    s.object = nullptr;
    ++s.generation;
    t.freeList.push_back(handle.index);
    --t.live;
}

size_t HandleTable::LiveCount() { return GetTable().live; }

}  // namespace eng
