// The office of the game scene, settled, makes no heap allocation in its frames: counted by the
// program's own operator new.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/support/CountingNew.h"
#include "tests/support/PlayHarness.h"

TEST(OfficeFrame, ASettledOfficeMakesNoHeapAllocation) {
    // The choose-a-dog level (position 11, as the pages' fixture takes): once its tap to start
    // shows, nothing moves but the rigs' idles until the tap.
    PlayHarness game = PlayHarness::AtPosition(11);
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->Started()) << game.LogText();
    game.Seconds(2);
    const uint64_t before = AllocationCount();
    game.Seconds(5);
    EXPECT_EQ(AllocationCount() - before, 0u);
}
