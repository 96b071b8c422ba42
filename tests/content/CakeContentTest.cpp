// What the cake levels' cutting set must hold, since the code takes a cut place's line from its
// name: the places tagged "CutPlace" are triggers named "1" to the line count, each once, with a
// guide mark and a cut mark per line; the knife is a trigger whose animator has "Idle", "Cut" and
// "Stop", a miss turning it red and both ends calling `SetNormal`, which restarts the turntable.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/levels/home_family_quiz/CakeController.h"
#include "game/levels/home_family_quiz/CakeController_Boss.h"
#include "game/levels/home_family_quiz/CakeCutting.h"
#include "tests/content/FamilyControllers.h"
#include "tests/support/PlayHarness.h"

namespace {
// Visits the root itself, then its descendants, parents before children. It makes no test for
// active objects, so hidden cut places are counted too.
void EachObject(eng::GameObject& root, const std::function<void(eng::GameObject&)>& visit) {
    visit(root);
    for (int i = 0; i < root.ChildCount(); ++i) EachObject(*root.Child(i), visit);
}

// A missing state or a state without a clip gives an empty list, so the caller's check for an
// event fails with a message instead of a crash.
std::vector<std::string> EventsOf(const eng::AnimatorController& controller, const char* state) {
    std::vector<std::string> out;
    const int index = controller.FindState(state);
    if (index < 0 || !controller.states[static_cast<size_t>(index)].clip) return out;
    for (const eng::ClipEvent& e : controller.states[static_cast<size_t>(index)].clip->Events())
        out.push_back(e.method);
    return out;
}

bool Has(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Takes the size of `CorrectedLines` as the line count and holds everything else against it. A
// failed `ASSERT` returns from this function only, and the calling test goes on with its next
// level.
void ExpectCuttingSet(eng::GameObject& level) {
    const CakeCutting* cutting = level.GetComponentInChildren<CakeCutting>(true);
    ASSERT_TRUE(cutting) << "no cutting set";
    const int lines = static_cast<int>(cutting->CorrectedLines.size());
    EXPECT_GT(lines, 4) << "Done shows from the fifth line";
    // A multiset keeps doubles: with five lines, the names 1, 2, 3, 4, 5, 5 would shrink to the
    // expected five in a plain set and pass unnoticed.
    std::multiset<std::string> names;
    EachObject(level, [&](eng::GameObject& o) {
        if (!o.CompareTag("CutPlace")) return;
        names.insert(o.Name());
        const auto* place = o.GetComponent<eng::Collider>();
        EXPECT_TRUE(place && place->IsTrigger) << "cut place " << o.Name() << " is no trigger";
    });
    std::multiset<std::string> expected;
    // Both sides sort as text, "10" before "2", so the order does not affect the comparison.
    for (int line = 1; line <= lines; ++line) expected.insert(std::to_string(line));
    EXPECT_EQ(names, expected) << "the cut places are named 1 to " << lines << ", each once";
    // Asserted, not merely expected, because the lines below go through both references.
    ASSERT_TRUE(cutting->Marks && cutting->CurrectMarks);
    EXPECT_EQ(cutting->Marks->ChildCount(), lines);
    EXPECT_EQ(cutting->CurrectMarks->ChildCount(), lines);
    // The renderer must sit on the mark itself; one on a child of it does not count.
    for (int i = 0; i < cutting->Marks->ChildCount(); ++i)
        EXPECT_TRUE(cutting->Marks->Child(i)->GetComponent<eng::MeshRenderer>()) << "guide mark " << i + 1;

    const KnifeCheck* knife = level.GetComponentInChildren<KnifeCheck>(true);
    ASSERT_TRUE(knife) << "no knife";
    // Compares addresses: the knife must point to this very cutting set, not to another with the
    // same content.
    EXPECT_EQ(knife->CuttingCake.Get(), cutting);
    const auto* blade = knife->Owner().GetComponent<eng::Collider>();
    EXPECT_TRUE(blade && blade->IsTrigger) << "the knife meets the cut places as a trigger";
    const auto* animator = knife->Owner().GetComponent<eng::Animator>();
    ASSERT_TRUE(animator && animator->Controller);
    // The animator the cutting code drives has to be the one on the knife's own object, whose
    // clips are checked next.
    EXPECT_EQ(cutting->KnifAnim.Get(), animator);
    const eng::AnimatorController& controller = *animator->Controller;
    EXPECT_TRUE(Has(EventsOf(controller, "Cut"), "SetNormal"));
    EXPECT_TRUE(Has(EventsOf(controller, "Stop"), "SetNormal")) << "a miss would stop the table for good";
    EXPECT_TRUE(Has(EventsOf(controller, "Stop"), "SetRedClor"));
}
}  // namespace

TEST(CakeContent, BothCuttingSetsNameTheirCutPlacesOneToTheLineCount) {
    {
        // Each level has its own block, so the first harness is destroyed before the second one
        // starts.
        SCOPED_TRACE("GameLevels/53");
        PlayHarness game = PlayHarness::AtPosition(86);
        // This `ASSERT` stands in the test's own body, so a failure here ends the test before the
        // second level is looked at.
        ASSERT_TRUE(CakeController::Instance) << game.LogText();
        ExpectCuttingSet(CakeController::Instance->Owner());
    }
    {
        SCOPED_TRACE("GameLevels/65");
        PlayHarness game = PlayHarness::AtPosition(107);
        ASSERT_TRUE(CakeController_Boss::Instance) << game.LogText();
        ExpectCuttingSet(CakeController_Boss::Instance->Owner());
    }
}

TEST(CakeContent, TheKnifesControllerHoldsItsThreeStates) {
    // The entry lists no numbers, only names. "Cut" and "Stop" are also the states whose events
    // are read above, so a renamed state fails in both tests.
    ExpectFamilyControllers({{"Controllers/Prop_CakeKnife", {}, {"Idle", "Cut", "Stop"}}});
}
