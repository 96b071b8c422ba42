/*
 * Gives each object its table handle and a rising serial, starting at 1, when it is constructed,
 * and releases the handle when it is destroyed.
 */
#include "engine/core/Object.h"

#include "engine/core/Reflect.h"

namespace eng {
namespace {
uint64_t& NextSerial() {
    static uint64_t serial = 1;
    return serial;
}
}  // namespace

Object::Object() : handle_(HandleTable::Register(this)), serial_(NextSerial()++) {}

Object::~Object() { HandleTable::Release(handle_); }

const ClassInfo& Object::StaticClass() {
    static const ClassInfo info = [] {
        // Filled by hand because Object is the root: its parent stays null, which ends the walks
        // up the class chain.
        ClassInfo c;
        c.name = "Object";
        c.type = &typeid(Object);
        c.lifecycle = 0;
        return c;
    }();
    return info;
}

const ClassInfo& Object::GetClass() const { return StaticClass(); }

std::string Object::DebugName() const { return GetClass().name; }

}  // namespace eng
