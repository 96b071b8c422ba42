// The office of the game scene, settled, makes no heap allocation in its frames: counted by the
// program's own operator new.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "tests/support/CountingNew.h"
#include "tests/support/PlayHarness.h"

TEST(OfficeFrame, ASettledOfficeMakesNoHeapAllocation) {
    // A position with no level asset yet (No. 15, as the pages' fixture takes), so the office
    // stands as it is (its rigs idle on).
    PlayHarness game = PlayHarness::AtPosition(19);
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->Started()) << game.LogText();
    game.Seconds(2);
    const uint64_t before = AllocationCount();
    game.Seconds(5);
    EXPECT_EQ(AllocationCount() - before, 0u);
}
