// The laptop and outing levels' own animator controllers hold every "Equals" value and named state
// their levels use, each with a pose and a caption.
#include <gtest/gtest.h>

#include "tests/content/FamilyControllers.h"

TEST(OutingsContent, TheFamilysControllersHoldEveryValueAndStateTheLevelsUse) {
    ExpectFamilyControllers({
        {"Controllers/Zoda_Drunk", {7, 2, 4, 5, 6, 51, 52, 53, 54}, {"StandWorried", "LiftMobileCall"}},
        {"Controllers/Boss_Drunk", {4, 2}, {"SleepingBed"}},
        {"Controllers/Boss_Vacation", {5, 1, 2}, {}},
        {"Controllers/Boss_Restuarant", {4, 1}, {}},
        {"Controllers/Prop_BossWife", {1}, {}},
    });
}
