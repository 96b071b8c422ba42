// The boss-life family's own animator controllers hold every "Equals" value their levels use, each
// with a pose and a caption.
#include <gtest/gtest.h>

#include "tests/content/FamilyControllers.h"

TEST(BossLifeContent, TheFamilysControllersHoldEveryValueTheLevelsUse) {
    ExpectFamilyControllers({
        {"Controllers/Zoda_Sad", {7, 1, 3, 6, 4, 5}, {}},
        {"Controllers/Boss_Sad", {1, 2, 3, 4}, {}},
        {"Controllers/Zoda_Cheating", {7, 12, 2}, {}},
        {"Controllers/Boss_Cheating", {7, 8, 9, 3}, {}},
        {"Controllers/Prop_WifeVideo", {1, 2}, {}},
        {"Controllers/Boss_DontLift", {0, 1, 2, 3, 4}, {}},
    });
}
