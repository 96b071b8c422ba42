/*
 * Loads each listed controller in a fresh kit fixture and checks that some "Equals" transition
 * takes each listed value, that each listed name finds a state, and that each state it holds has a
 * clip and a caption.
 */
#include "tests/content/FamilyControllers.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Resource.h"
#include "tests/game/kit/KitFixture.h"

void ExpectFamilyControllers(const std::vector<FamilyController>& controllers) {
    for (const FamilyController& c : controllers) {
        SCOPED_TRACE(c.path);
        kittest::KitFixture f;
        const auto controller = eng::Resources::Load<eng::AnimatorController>(c.path);
        // A failed assertion returns from this function, so the controllers after one that does
        // not load go unchecked.
        ASSERT_TRUE(controller) << kittest::Errors();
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
