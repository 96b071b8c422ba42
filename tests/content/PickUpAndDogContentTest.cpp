// The pick-up and dog levels' own animator controllers hold every "Equals" value and named state
// their levels use, each with a pose and a caption.
#include <gtest/gtest.h>

#include "tests/content/FamilyControllers.h"

TEST(PickUpAndDogContent, TheLevelsControllersHoldEveryValueTheyUse) {
    const std::vector<int> idles = {51, 52, 53, 54};
    auto with = [](std::vector<int> values, const std::vector<int>& more) {
        values.insert(values.end(), more.begin(), more.end());
        return values;
    };
    ExpectFamilyControllers({
        {"Controllers/Zoda_PickupSon", with({3, 4, 5}, idles), {"LiftMobileCall"}},
        {"Controllers/Boss_PickupSon", {4, 1, 2}, {}},
        {"Controllers/Prop_PickCandidate", {1, 2}, {}},
        {"Controllers/Zoda_Dog", {7, 1}, {"LiftMobileCall"}},
        {"Controllers/Boss_Dog", {}, {}},
        {"Controllers/Prop_ChooseDog", {1, 2, 3}, {}},
        {"Controllers/Zoda_TrainDog", {7, 1, 2, 3, 4}, {"LiftMobileCall"}},
        {"Controllers/Prop_TrainDog", {1, 2, 3}, {}},
        {"Controllers/Zoda_DogDress", with({3, 4, 5, 6}, idles), {"LiftMobileCall"}},
        {"Controllers/Prop_DressDog", {}, {"Idle", "Walk", "Agression"}},
        {"Controllers/Zoda_FindDog", {7, 1, 2}, {"LiftMobileCall"}},
        {"Controllers/Prop_ParkDog", {}, {}},
        {"Controllers/Prop_RunawayDog", {}, {}},
    });
}
