// Ref<T>: a weak, generational reference to an engine object. It tests false once the object is
// destroyed (at the end of the frame of its Destroy). Following a dead Ref throws DeadRefError,
// which the frame loop catches and logs, so the call is skipped rather than followed.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace eng {

class DeadRefError : public std::runtime_error {
public:
    explicit DeadRefError(const std::string& type)
        : std::runtime_error("call through a missing or destroyed " + type) {}
};

std::string ReadableTypeName(const std::type_info& type);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined below, needs Object
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

    T* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw DeadRefError(ReadableTypeName(typeid(T)));
        return p;
    }
    T& operator*() const { return *operator->(); }

    Handle GetHandle() const { return handle_; }
    static Ref FromHandle(Handle h) {
        Ref r;
        r.handle_ = h;
        return r;
    }
    void Reset() { handle_ = {}; }
    bool IsNull() const { return handle_.IsNull(); }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.GetHandle();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    Handle handle_;
};

}  // namespace eng
