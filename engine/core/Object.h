// The base of every engine object (scene objects and components): a handle in the process-wide
// table, a creation serial for ordering, and the class description used for calls by name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace eng {

class ClassInfo;
struct RecordInfo;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle_; }
    uint64_t Serial() const { return serial_; }
    virtual const ClassInfo& GetClass() const;
    static const ClassInfo& StaticClass();
    // A readable name for log lines: the object's path, or the class and owner for components.
    virtual std::string DebugName() const;

    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Engine;
    bool destroying_ = false;
    bool gone_ = false;  // torn down: callbacks done, handle released, memory goes at the pass's end

private:
    Handle handle_;
    uint64_t serial_;
};

template <typename T>
Ref<T>::Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->GetHandle() : Handle{}) {}

template <typename T>
T* Ref<T>::Get() const {
    Object* o = HandleTable::Resolve(handle_);
    return o ? static_cast<T*>(o) : nullptr;
}

// Checked cast between references: empty when the object is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    Object* o = HandleTable::Resolve(ref.GetHandle());
    U* u = dynamic_cast<U*>(o);
    return Ref<U>(u);
}

}  // namespace eng

// Declares a class's reflection table inside its body; the class's .cpp defines it with
// ENG_REFLECT_IMPL (engine/core/Reflect.h).
#define ENG_REFLECT(Class)                             \
public:                                                \
    static const ::eng::ClassInfo& StaticClass();      \
    const ::eng::ClassInfo& GetClass() const override; \
                                                       \
private:

// Declares a plain record's field table; its .cpp defines it with ENG_RECORD_IMPL.
#define ENG_RECORD(Record) static const ::eng::RecordInfo& StaticRecord();
