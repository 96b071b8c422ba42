// The program's own operator new, counting every heap allocation: a test reads AllocationCount()
// before and after the frames it watches. It replaces the global operator new, so exactly one
// source file of a test program includes it.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace countingnew {
inline std::atomic<uint64_t> gAllocations{0};
}  // namespace countingnew

inline uint64_t AllocationCount() { return countingnew::gAllocations.load(); }

// The replaced operators take their memory from malloc, so free is the matching release. Every
// plain form is replaced (a sanitizer's own nothrow or array form would not pair with this delete).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace countingnew {
inline void* Take(std::size_t size) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace countingnew

void* operator new(std::size_t size) {
    if (void* p = countingnew::Take(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = countingnew::Take(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countingnew::Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countingnew::Take(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
