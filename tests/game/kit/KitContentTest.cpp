// The kit loads whole, and the two general controllers carry the states the core drives.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BossCharacterScript.h"
#include "game/core/PlayerCharacter.h"
#include "tests/game/kit/KitFixture.h"

using namespace kittest;

TEST(Kit, EveryKitPrefabBuildsWithoutAnError) {
    for (const char* path :
         {"Prefabs/Kit/PlayerRig", "Prefabs/Kit/BossRig", "Prefabs/Kit/AnswerPanel2", "Prefabs/Kit/AnswerPanel3",
          "Prefabs/Kit/Markers", "Prefabs/Kit/SpeechBubble", "Prefabs/Kit/TapToStart"}) {
        // A fixture for each prefab: its constructor clears the log, so the errors counted belong
        // to this path alone.
        KitFixture f;
        // Comes before Make, because the rigs read their look from the manager as they wake.
        f.Manager();
        EXPECT_NE(f.Make(path), nullptr) << path;
        f.Frames(2);
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0u) << path << ":\n" << Errors();
    }
}

TEST(Kit, TheAnswerPanelsHaveTheirButtons) {
    KitFixture f;
    for (auto [path, count] : {std::pair{"Prefabs/Kit/AnswerPanel2", 2}, std::pair{"Prefabs/Kit/AnswerPanel3", 3}}) {
        eng::GameObject* panel = f.Make(path);
        ASSERT_NE(panel, nullptr) << path;
        // An exact count, so the options looked up below are the panel's only children.
        EXPECT_EQ(panel->ChildCount(), count) << path;
        for (int i = 1; i <= count; ++i) {
            eng::GameObject* option = panel->Find("Option" + std::to_string(i));
            ASSERT_NE(option, nullptr) << path << " Option" << i;
            EXPECT_NE(option->GetComponent<eng::Button>(), nullptr) << path << " Option" << i;
            EXPECT_NE(option->Find("Text")->GetComponent<eng::Text>(), nullptr) << path << " Option" << i;
        }
    }
}

namespace {
// A value to write to the animator's "Equals" integer and the state expected three frames later.
struct Step {
    int equals;
    const char* state;
};
// The steps run in order on one animator, and the same value can lead to different states. On the
// player rig 0 gives Idle from the start, WalkIn after Stand, and changes nothing once in
// Idle_Stretch, so reordering steps changes what they test.
struct Path {
    const char* rig;
    std::vector<Step> steps;
};

// Each path starts at the rig's default state; the states are those the level script drives.
const Path kPaths[] = {
    {"Prefabs/Kit/PlayerRig", {{0, "Idle"}, {51, "Idle_Stretch"}, {3, "OnPhone"}, {4, "Idle"}}},
    {"Prefabs/Kit/PlayerRig", {{52, "Idle_Popcorn"}, {3, "OnPhone"}}},
    {"Prefabs/Kit/PlayerRig", {{53, "Idle_Stitching"}, {7, "Ready"}, {3, "OnPhone"}}},
    {"Prefabs/Kit/PlayerRig", {{54, "Idle_Watch"}, {7, "Ready"}}},
    {"Prefabs/Kit/PlayerRig", {{7, "Ready"}}},
    // The office intro: stand, walk in to the desk, stand again.
    {"Prefabs/Kit/PlayerRig", {{1, "Stand"}, {0, "WalkIn"}, {1, "Stand"}}},
    {"Prefabs/Kit/PlayerRig", {{0, "Idle"}, {51, "Idle_Stretch"}, {1, "Idle_Stretch"}, {0, "Idle_Stretch"}}},
    {"Prefabs/Kit/BossRig", {{0, "Idle"}, {4, "OnPhone"}}},
};
}  // namespace

TEST(Kit, TheCoreValuesOfEqualsReachTheirStates) {
    for (const Path& path : kPaths) {
        // Rebuilt for each path, so no path inherits the state or the "Equals" value the last one
        // ended on.
        KitFixture f;
        f.Manager();
        eng::Animator* animator = AnimatorOf(f.Make(path.rig));
        ASSERT_NE(animator, nullptr) << path.rig;
        f.Frames(1);
        // Grows with each step, as in "Prefabs/Kit/PlayerRig -> 0 -> 51", so a failure shows the
        // whole route to the state.
        std::string trail = path.rig;
        for (const Step& s : path.steps) {
            trail += eng::Str(" -> ", s.equals);
            animator->SetInteger("Equals", s.equals);
            f.Frames(3);
            EXPECT_EQ(animator->CurrentStateName(), s.state) << trail;
        }
    }
}

TEST(Kit, EveryStateHasACaptionAndPosesOnlyPartsTheRigHas) {
    for (const char* rig : {"Prefabs/Kit/PlayerRig", "Prefabs/Kit/BossRig"}) {
        KitFixture f;
        f.Manager();
        eng::Animator* animator = AnimatorOf(f.Make(rig));
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->Controller);
        for (const eng::AnimatorState& state : animator->Controller->states) {
            // Jumps straight to the state without touching "Equals". It must still be current two
            // frames later, so no transition may leave it by itself in that time.
            animator->Play(state.name);
            f.Frames(2);
            EXPECT_EQ(animator->CurrentStateName(), state.name) << rig;
            EXPECT_FALSE(animator->CurrentCaption().empty()) << rig << " " << state.name;
        }
        // The log was last cleared when the fixture was built, so this covers warnings from making
        // the rig as well as from every state played.
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 0u) << rig << ":\n" << Errors(eng::LogLevel::Warning);
    }
}

TEST(Kit, ANamedCrossFadeIsNotPulledBackByTheRandomIdleValue) {
    KitFixture f;
    f.Manager();
    eng::Animator* player = AnimatorOf(f.Make("Prefabs/Kit/PlayerRig"));
    // Puts the rig in Idle_Popcorn, and "Equals" stays at 52 for the rest of the test.
    player->SetInteger("Equals", 52);
    f.Frames(3);
    player->CrossFade("LiftMobileCall", 0.001f);
    // Half a second, far longer than the 0.001 fade, so a transition that still answered to 52
    // would have had time to pull the rig back.
    f.Frames(30);
    EXPECT_EQ(player->CurrentStateName(), "LiftMobileCall");
}
