// The laptop and outing levels' own animator controllers hold every "Equals" value and named state
// their levels use, each with a pose and a caption.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Resource.h"
#include "tests/game/kit/KitFixture.h"

using kittest::Errors;
using kittest::KitFixture;

TEST(OutingsContent, TheFamilysControllersHoldEveryValueAndStateTheLevelsUse) {
    struct Controller {
        const char* path;
        std::vector<int> values;
        std::vector<const char*> named;
    };
    const Controller controllers[] = {
        {"Controllers/Zoda_Drunk", {7, 2, 4, 5, 6, 51, 52, 53, 54}, {"StandWorried", "LiftMobileCall"}},
        {"Controllers/Boss_Drunk", {4, 2}, {"SleepingBed"}},
        {"Controllers/Boss_Vacation", {5, 1, 2}, {}},
        {"Controllers/Boss_Restuarant", {4, 1}, {}},
        {"Controllers/Prop_BossWife", {1}, {}},
    };
    for (const Controller& c : controllers) {
        SCOPED_TRACE(c.path);
        KitFixture f;
        const auto controller = eng::Resources::Load<eng::AnimatorController>(c.path);
        ASSERT_TRUE(controller) << Errors();
        for (const int value : c.values) {
            bool found = false;
            for (const eng::AnimatorTransition& t : controller->transitions)
                found = found || (t.parameter == "Equals" && t.equals == value);
            EXPECT_TRUE(found) << "no state for " << value;
        }
        for (const char* name : c.named) EXPECT_GE(controller->FindState(name), 0) << name;
        for (const eng::AnimatorState& state : controller->states) {
            EXPECT_TRUE(state.clip) << state.name;
            EXPECT_FALSE(state.caption.empty()) << state.name;
        }
    }
}
