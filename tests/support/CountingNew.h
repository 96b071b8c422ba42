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

// The replaced operator new takes its memory from malloc, so free is the matching release.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    countingnew::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
