// The office of the game scene, settled, makes no heap allocation in its frames: counted by this
// program's own operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/core/GameManager.h"
#include "tests/support/PlayHarness.h"

namespace {
std::atomic<uint64_t> gAllocations{0};
}  // namespace

// The replaced operator new takes its memory from malloc, so free is the matching release.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(OfficeFrame, ASettledOfficeMakesNoHeapAllocation) {
    // A position with no level asset, so the office stands as it is (its rigs idle on).
    PlayHarness game = PlayHarness::AtPosition(3);
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->Started()) << game.LogText();
    game.Seconds(2);
    const uint64_t before = gAllocations.load();
    game.Seconds(5);
    EXPECT_EQ(gAllocations.load() - before, 0u);
}
