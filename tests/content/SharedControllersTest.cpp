// The animator controllers that several level families load, and the rigs' two defaults: each
// carries every "Equals" value and named state its levels use, every state poses the rig it drives
// and says in its caption what the character does, and the values, set in the order the levels set
// them, reach their states without pulling back a state a level has cross-faded to by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resource.h"
#include "tests/game/kit/KitFixture.h"

using kittest::AnimatorOf;
using kittest::Errors;
using kittest::KitFixture;

namespace {
// Doubles as the mark of a player row: the first test compares a row's rig with this path to
// decide whether its controller must hold the desk-phone state.
constexpr const char* kPlayerRig = "Prefabs/Kit/PlayerRig";
constexpr const char* kBossRig = "Prefabs/Kit/BossRig";

// One controller's contract, read by the first two tests. A value or state name that a level
// starts to use has to be added to its row, or its absence from the controller goes unnoticed.
struct SharedController {
    const char* path;
    const char* rig;
    std::vector<int> values;         // every "Equals" value a level sets on it
    std::vector<const char*> named;  // states a level reaches by name
};

// The player's random idles of a level opening.
const std::vector<int> kIdles = {51, 52, 53, 54};

// Takes the first list by value and extends that copy, so the shared idles stay as they are.
// With({3, 4, 7}, kIdles) gives 3, 4, 7, 51, 52, 53, 54.
std::vector<int> With(std::vector<int> values, const std::vector<int>& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Built at start-up from kIdles, so it must stay below that list: objects in one source file are
// initialised in the order they are defined.
const SharedController kShared[] = {
    {"Controllers/Player_AnimController",
     kPlayerRig,
     With({2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, kIdles),
     {"WalkingWithPants", "LiftMobileCall"}},
    {"Controllers/Zoda_JustCall", kPlayerRig, With({3, 4, 7}, kIdles), {"LiftMobileCall"}},
    {"Controllers/Zoda_Customer", kPlayerRig, With({2, 7, 3, 4}, kIdles), {"LiftMobileCall"}},
    {"Controllers/Zoda_Boss_1", kPlayerRig, {7, 3, 4}, {"LiftMobileCall"}},
    {"Controllers/Zoda_Boss_CleanHome", kPlayerRig, {3}, {"Thinking", "LiftMobileCall"}},
    {"Controllers/Zoda_BookTickets", kPlayerRig, With({3, 4, 5}, kIdles), {"LiftMobileCall"}},
    {"Controllers/Zoda_Hike", kPlayerRig, With({7, 1, 2, 3, 4}, kIdles), {"LiftMobileCall"}},
    {"Controllers/Zoda_PackBoxes", kPlayerRig, With({3, 4}, kIdles), {"LiftMobileCall"}},
    {"Controllers/Boss_AnimController", kBossRig, {4, 5, 6, 7, 1}, {}},
    {"Controllers/Boss_Calling", kBossRig, {4}, {}},
    {"Controllers/Boss_Hike", kBossRig, {4, 1, 2, 3}, {}},
    {"Controllers/Boss_Eat", kBossRig, {1}, {}},
    {"Controllers/Boss_FindBoss", kBossRig, {5, 1, 2}, {"talk"}},
};

// Compares the parameter name and the number and nothing else. A true result says that the value
// has a transition, not which state it leads to; the runs further down check that.
bool HasTransitionOn(const eng::AnimatorController& c, int value) {
    for (const eng::AnimatorTransition& t : c.transitions) {
        if (t.parameter == "Equals" && t.equals == value) return true;
    }
    return false;
}

// A rig of the kit with the controller loaded into its animator, at the controller's first state.
struct RigWith {
    // Declared before the animator so that it is built first. The animator is a plain pointer to a
    // component of an object made through this fixture, so use it only while the RigWith lives.
    KitFixture f;
    eng::Animator* animator = nullptr;

    RigWith(const char* rig, const char* controller) {
        f.Manager();
        animator = AnimatorOf(f.Make(rig));
        // A gtest ASSERT returns from its function and can't be used in a constructor, so a rig
        // without an animator just leaves the pointer null. The tests assert on it before they use
        // it.
        if (!animator) return;
        animator->SetController(eng::Resources::Load<eng::AnimatorController>(controller));
        // Runs a frame with the new controller before a test plays a state or sets a value, so
        // that the first step starts from the controller's opening state.
        f.Frames(1);
    }
};
}  // namespace

// A failed load stops the test, since the lines after it dereference the controller. The other
// checks are EXPECTs, so one run reports all missing values, names, poses and captions together.
TEST(SharedControllers, EachLoadsWithEveryValueAndNamedStateItsLevelsUse) {
    for (const SharedController& s : kShared) {
        KitFixture f;
        std::shared_ptr<eng::AnimatorController> c = eng::Resources::Load<eng::AnimatorController>(s.path);
        ASSERT_TRUE(c) << s.path << ":\n" << Errors();
        // Warnings count as well as errors: a controller that loads but logs a complaint on the
        // way fails here, with the logged text in the message.
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning) + eng::Log::Count(eng::LogLevel::Error), 0u)
            << s.path << ":\n"
            << Errors(eng::LogLevel::Warning) << Errors();
        for (int value : s.values) EXPECT_TRUE(HasTransitionOn(*c, value)) << s.path << ": no state for " << value;
        // FindState gives an index, so 0 is a valid hit on the first state and a negative result
        // means the name is absent.
        for (const char* name : s.named) EXPECT_GE(c->FindState(name), 0) << s.path << ": no state \"" << name << "\"";
        // The desk-phone tap cross-fades the player to it in whatever level is loaded.
        if (std::string(s.rig) == kPlayerRig) {
            // Asked of player controllers whatever their row lists, so a new player row that
            // leaves the state out of its names is still held to it.
            EXPECT_GE(c->FindState("LiftMobileCall"), 0) << s.path;
        }
        // Walks the states of the loaded asset, not those of the table, so a state that no row
        // mentions needs a pose and a caption too.
        for (const eng::AnimatorState& state : c->states) {
            EXPECT_TRUE(state.clip) << s.path << ": state \"" << state.name << "\" has no pose";
            EXPECT_FALSE(state.caption.empty()) << s.path << ": state \"" << state.name << "\" has no caption";
        }
    }
}

// The parts are checked through the log: each state is played on the real rig, and a pose that
// doesn't fit it is expected to show up as a warning.
TEST(SharedControllers, EveryStatePosesOnlyPartsOfItsRig) {
    for (const SharedController& s : kShared) {
        RigWith r(s.rig, s.path);
        ASSERT_NE(r.animator, nullptr) << s.rig;
        ASSERT_TRUE(r.animator->Controller) << s.path;
        for (const eng::AnimatorState& state : r.animator->Controller->states) {
            // Enters the state by name and leaves "Equals" alone, so states without a number are
            // covered too. A state that gives way to another within the two frames fails the name
            // check.
            r.animator->Play(state.name);
            r.f.Frames(2);
            EXPECT_EQ(r.animator->CurrentStateName(), state.name) << s.path;
        }
        // Read after the controller's last state, so one message gathers the warnings of all its
        // states.
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 0u) << s.path << ":\n" << Errors(eng::LogLevel::Warning);
    }
}

namespace {
// One step of a level: set "Equals" (crossFade null) or cross-fade to a state by name, then the
// state the animator is in a few frames later.
struct Step {
    // Unused when crossFade is set; CrossFadeTo fills it with 0, and that 0 is not sent to the
    // animator.
    int equals;
    const char* crossFade;
    const char* state;
};
Step Set(int equals, const char* state) { return {equals, nullptr, state}; }
// The target is also the expected state: CrossFadeTo("Talk") becomes {0, "Talk", "Talk"}.
Step CrossFadeTo(const char* state) { return {0, state, state}; }

// One play-through on a fresh rig. A controller has a row for each path through its levels,
// because the state reached can depend on the values set before.
struct LevelRun {
    const char* path;
    const char* rig;
    const char* levels;  // what the steps play
    std::vector<Step> steps;
};

// Numbers have a meaning per controller: 4 is "Idle" in Player_AnimController, "PhoneDown" in
// Zoda_JustCall and "AtDesk" in Zoda_Customer. Step order matters too: the first run cross-fades
// to "WalkingWithPants" while "Equals" is still 8, so it fails if 8 pulls her back to "HurryOff".
const LevelRun kRuns[] = {
    {"Controllers/Player_AnimController",
     kPlayerRig,
     "the coffee spill and the new trousers",
     {Set(2, "DeskWork"), Set(3, "OnPhone"), Set(4, "Idle"), Set(5, "CarryCoffee"), Set(13, "OfferCoffee"),
      Set(6, "Serve"), Set(7, "Spilt"), Set(8, "HurryOff"), CrossFadeTo("WalkingWithPants")}},
    {"Controllers/Player_AnimController",
     kPlayerRig,
     "the coffee spill cleaned on the spot",
     {Set(2, "DeskWork"), Set(3, "OnPhone"), Set(4, "Idle"), Set(5, "CarryCoffee"), Set(13, "OfferCoffee"),
      Set(6, "Serve"), Set(7, "Spilt"), Set(11, "SaySorry"), Set(8, "HurryOff"), Set(12, "ScrubTrousers")}},
    {"Controllers/Player_AnimController",
     kPlayerRig,
     "the desk phone tapped while she works at her desk",
     {Set(2, "DeskWork"), CrossFadeTo("LiftMobileCall")}},
    {"Controllers/Player_AnimController",
     kPlayerRig,
     "a timeline level's call, then its tap",
     {Set(3, "OnPhone"), Set(4, "Idle"), Set(7, "Ready")}},
    {"Controllers/Zoda_JustCall",
     kPlayerRig,
     "a call that ends and goes on by the tap",
     {Set(53, "Idle_Stitching"), Set(3, "OnPhone"), Set(4, "PhoneDown"), Set(7, "Ready")}},
    {"Controllers/Zoda_JustCall",
     kPlayerRig,
     "the shave after the call",
     {Set(51, "Idle_Stretch"), Set(3, "OnPhone"), Set(7, "Ready")}},
    {"Controllers/Zoda_JustCall",
     kPlayerRig,
     "the desk phone tapped during the random idle",
     {Set(54, "Idle_Watch"), CrossFadeTo("LiftMobileCall")}},
    {"Controllers/Zoda_Customer",
     kPlayerRig,
     "the customer desk after the call",
     {Set(52, "Idle_Popcorn"), Set(3, "OnPhone"), Set(4, "AtDesk")}},
    {"Controllers/Zoda_Customer", kPlayerRig, "the declined calls", {Set(7, "Ready"), Set(2, "WatchBossPhone")}},
    {"Controllers/Zoda_Customer",
     kPlayerRig,
     "the desk phone tapped during the random idle",
     {Set(51, "Idle_Stretch"), CrossFadeTo("LiftMobileCall")}},
    {"Controllers/Zoda_Boss_1", kPlayerRig, "the boss's comment replies", {Set(7, "Ready"), Set(3, "ReadComments")}},
    {"Controllers/Zoda_Boss_1", kPlayerRig, "promoting staff, the card game", {Set(7, "Ready"), Set(4, "AtDesk")}},
    {"Controllers/Zoda_Boss_CleanHome",
     kPlayerRig,
     "the boss thinks it over",
     {Set(3, "LookOver"), CrossFadeTo("Thinking")}},
    {"Controllers/Zoda_BookTickets",
     kPlayerRig,
     "a booking and the one-star restaurant",
     {Set(51, "Idle_Stretch"), Set(3, "OnPhone"), Set(4, "Laptop"), Set(5, "OneStar")}},
    {"Controllers/Zoda_Hike",
     kPlayerRig,
     "the hike",
     {Set(7, "WalkUp"), Set(1, "Arrive"), Set(2, "GiveReason"), Set(4, "PressHim"), Set(3, "GotMoney")}},
    {"Controllers/Boss_AnimController",
     kBossRig,
     "the coffee spill cleaned on the spot",
     {Set(4, "OnPhone"), Set(5, "Scalded"), Set(6, "Fuming")}},
    {"Controllers/Boss_AnimController",
     kBossRig,
     "the coffee spill and the new trousers",
     {Set(4, "OnPhone"), Set(5, "Scalded"), Set(7, "WaitForTrousers")}},
    {"Controllers/Boss_AnimController",
     kBossRig,
     "a play view after the call",
     {Set(4, "OnPhone"), Set(1, "WatchHerWork")}},
    {"Controllers/Boss_AnimController",
     kBossRig,
     "a talk by name after the call",
     {Set(4, "OnPhone"), CrossFadeTo("Talk")}},
    {"Controllers/Boss_Calling", kBossRig, "the call", {Set(4, "Calling")}},
    {"Controllers/Boss_Hike",
     kBossRig,
     "the hike's two answers",
     {Set(1, "Ask"), Set(2, "Listen"), Set(3, "Reply"), Set(2, "Listen"), Set(3, "Reply"), Set(2, "Listen")}},
    {"Controllers/Boss_Hike", kBossRig, "a call", {Set(4, "Calling")}},
    {"Controllers/Boss_Eat", kBossRig, "the watch cycle", {Set(1, "Watching")}},
    {"Controllers/Boss_FindBoss",
     kBossRig,
     "found with his coffee",
     {Set(5, "Waiting"), CrossFadeTo("talk"), Set(1, "TakeMug"), Set(2, "Sip")}},
};
}  // namespace

TEST(SharedControllers, TheLevelsValuesInTheirOrderReachTheirStates) {
    for (const LevelRun& run : kRuns) {
        // A new rig for each run, so a value left set by one run can't influence the next.
        RigWith r(run.rig, run.path);
        ASSERT_NE(r.animator, nullptr) << run.rig;
        // Grows with the steps, so a failure shows the path that led to it, ending for instance in
        // "-> 2 -> LiftMobileCall".
        std::string trail = std::string(run.path) + " (" + run.levels + ")";
        for (const Step& step : run.steps) {
            if (step.crossFade) {
                trail += std::string(" -> ") + step.crossFade;
                // A very short blend, so that it is over well before the state is read 30 frames
                // later. "Equals" keeps the value of the step before.
                r.animator->CrossFade(step.crossFade, 0.01f);
            } else {
                trail += " -> " + std::to_string(step.equals);
                r.animator->SetInteger("Equals", step.equals);
            }
            r.f.Frames(30);  // half a second: long enough for a value left set to pull a state back
            // Checked after each step, not just at the end, so a wrong state in the middle is
            // reported even if a later value brings the run back on course.
            EXPECT_EQ(r.animator->CurrentStateName(), step.state) << trail;
        }
    }
}
