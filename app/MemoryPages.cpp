#include "app/MemoryPages.h"

#ifndef DESKDAY_MIMALLOC

void UseLargeMemoryPages() {}

#else

#include <mimalloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>

namespace {
// The region the allocator took before main (for the libraries' own start): found in the
// process's map as the mapping that holds a fresh small block, and given the same advice. A hint
// only: where the kernel declines, the pages stay small.
void AdviseRegionHolding(const void* block) {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    const auto at = reinterpret_cast<uintptr_t>(block);
    unsigned long from = 0, to = 0;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        if (std::sscanf(line, "%lx-%lx", &from, &to) == 2 && from <= at && at < to) {
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
            break;
        }
    }
    std::fclose(maps);
}
}  // namespace

void UseLargeMemoryPages() {
    mi_option_enable(mi_option_large_os_pages);
    void* block = mi_malloc(16);
    AdviseRegionHolding(block);
    mi_free(block);
}

#endif
