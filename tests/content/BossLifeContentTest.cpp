// The boss-life family's own animator controllers hold every "Equals" value their levels use, each
// with a pose and a caption; the content contracts of the safe's dial.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/levels/bosslife/CheckLockHit.h"
#include "game/levels/bosslife/RotateWithSwipe.h"
#include "game/levels/bosslife/StealMoneyController.h"
#include "tests/content/FamilyControllers.h"
#include "tests/support/PlayHarness.h"

TEST(BossLifeContent, TheFamilysControllersHoldEveryValueTheLevelsUse) {
    ExpectFamilyControllers({
        {"Controllers/Zoda_Sad", {7, 1, 3, 6, 4, 5}, {}},
        {"Controllers/Boss_Sad", {1, 2, 3, 4}, {}},
        {"Controllers/Zoda_Cheating", {7, 12, 2}, {}},
        {"Controllers/Boss_Cheating", {7, 8, 9, 3}, {}},
        {"Controllers/Prop_WifeVideo", {1, 2}, {}},
        {"Controllers/Boss_DontLift", {0, 1, 2, 3, 4}, {}},
        {"Controllers/Zoda_StealMoney", {7, 1, 2}, {"NiceChoice", "LiftMobileCall"}},
        {"Controllers/Boss_StealMoney", {1, 2}, {}},
        {"Controllers/Zoda_BossRash", {3, 4, 5, 10, 6, 8, 51, 52, 53, 54}, {"LiftMobileCall"}},
        {"Controllers/Prop_NudeBoss", {1, 6, 3, 4}, {}},
        {"Controllers/Zoda_PaintCar", {3, 5, 4, 51, 52, 53, 54}, {"LiftMobileCall"}},
        {"Controllers/Boss_PaintCar", {1}, {}},
    });
}

// The safe's dial snaps to the angle of the number it is on, so every sector needs one, and a
// combination number no sector carries could never be set: the safe would never open.
TEST(BossLifeContent, TheSafesDialHasAnAngleForEverySectorAndASectorForEveryCodeNumber) {
    PlayHarness game = PlayHarness::AtPosition(67);
    ASSERT_TRUE(StealMoneyController::Instance) << game.LogText();
    const StealMoneyController& level = *StealMoneyController::Instance;
    const auto* dial = level.ActivateRotation ? level.ActivateRotation->GetComponent<RotateWithSwipe>() : nullptr;
    ASSERT_NE(dial, nullptr) << "the dial's input carries RotateWithSwipe";
    const std::vector<CheckLockHit*> sectors = level.Owner().GetComponentsInChildren<CheckLockHit>(true);
    ASSERT_FALSE(sectors.empty());
    std::set<int> numbers;
    for (const CheckLockHit* sector : sectors) {
        SCOPED_TRACE(sector->Owner().Path());
        EXPECT_GE(sector->MyIndex, 0);
        EXPECT_LT(sector->MyIndex, static_cast<int>(dial->PositionsNum.size())) << "no angle in PositionsNum";
        EXPECT_TRUE(numbers.insert(sector->MyIndex).second) << "two sectors carry one number";
    }
    ASSERT_FALSE(level.MyLock.empty());
    EXPECT_EQ(level.GreenMarks.size(), level.MyLock.size()) << "one mark per number of the code";
    for (int number : level.MyLock) EXPECT_TRUE(numbers.count(number)) << "no sector carries " << number;
}
