/*
 * Maps handles to live objects through one table of reusable slots. Register pairs a slot index
 * with its current generation, and Unregister advances that generation, so earlier handles stop
 * resolving. The table takes no lock, so calls must not overlap.
 */
#include "engine/core/ObjectHandle.h"

#include <vector>

namespace Engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a default handle is none
    std::vector<uint32_t> free;
    size_t live = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

Object* ObjectHandle::Get() const {
    return ObjectRegistry::Resolve(*this);
}

ObjectHandle ObjectRegistry::Register(Object* object) {
    Table& t = TheTable();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return ObjectHandle(index, t.slots[index].generation);
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    Table& t = TheTable();
    if (handle._index == 0 || handle._index >= t.slots.size()) {
        return;
    }
    Slot& slot = t.slots[handle._index];
    // A repeated Unregister stops here; otherwise the slot would enter the free list twice and be
    // given to two objects.
    if (slot.generation != handle._generation) {
        return;
    }
    slot.object = nullptr;
    // Generation 0 means none, so 4294967295 + 1 wraps to 0 and is moved on to 1.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    t.free.push_back(handle._index);
    --t.live;
}

Object* ObjectRegistry::Resolve(ObjectHandle handle) {
    const Table& t = TheTable();
    if (handle._index == 0 || handle._index >= t.slots.size()) {
        return nullptr;
    }
    const Slot& slot = t.slots[handle._index];
    return slot.generation == handle._generation ? slot.object : nullptr;
}

size_t ObjectRegistry::LiveCount() {
    return TheTable().live;
}

} // namespace Engine
