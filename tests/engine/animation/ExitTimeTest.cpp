// States that move on by themselves at an exit time, with or without a parameter test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;

// Fall (1 s, an event at its very end) -> Lie by itself; Wave loops (0.5 s) and moves on after two
// loops when "Equals" is 3; Cheer moves on at half its length.
const char* const kController = R"({
  "asset": "AnimatorController",
  "default": "Idle",
  "parameters": {"Equals": 0},
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Fall", "length": 1, "clip": {"events": [{"time": 1.0, "method": "Landed"}]}},
    {"name": "Lie", "length": 1, "loop": true},
    {"name": "Wave", "length": 0.5, "loop": true},
    {"name": "Cheer", "length": 2},
    {"name": "Bow", "length": 1}
  ],
  "transitions": [
    {"from": "Fall", "exitTime": 1, "to": "Lie", "fade": 0.1},
    {"from": "Wave", "exitTime": 2, "equals": 3, "to": "Idle"},
    {"from": "Cheer", "exitTime": 0.5, "to": "Bow"},
    {"from": "any", "equals": 9, "to": "Idle"}
  ]
})";

class Landing : public Behaviour {
public:
    std::vector<std::string> heard;
    void Landed() { heard.push_back("Landed while " + Owner().GetComponent<Animator>()->CurrentStateName()); }
    ENG_REFLECT(Landing)
};
ENG_REFLECT_IMPL(Landing, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Landed))

struct Fixture {
    Fixture() {
        Log::SetEcho(false);
        Log::Clear();
        engine.Frame(kFrame);
        GameObject* o = GameObject::Create("Actor");
        landing = o->AddComponent<Landing>();
        animator = o->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(kController, "exit-time test"));
        engine.Frame(kFrame);
    }
    ~Fixture() { Log::SetEcho(true); }
    // Frames until the state changes from `state`; the seconds it stayed, or -1.
    double SecondsIn(const std::string& state, double limit = 5) {
        for (int i = 1; i <= static_cast<int>(limit / kFrame); ++i) {
            engine.Frame(kFrame);
            if (animator->CurrentStateName() != state) return i * kFrame;
        }
        return -1;
    }
    Engine engine;
    Landing* landing;
    Animator* animator;
};
}  // namespace

TEST(ExitTime, AStateMovesOnByItselfWhenItsClockReachesTheExitTime) {
    struct Case {
        const char* state;
        int equals;
        double seconds;  // -1: stays
        const char* next;
    };
    const Case cases[] = {
        {"Fall", 0, 1.0, "Lie"},   // the end of its clip
        {"Cheer", 0, 1.0, "Bow"},  // half of 2 s
        {"Wave", 3, 1.0, "Idle"},  // two loops of 0.5 s, then the condition
        {"Wave", 0, -1, "Wave"},   // the condition never holds
        {"Bow", 0, -1, "Bow"},     // no way out: holds at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Fixture f;
        f.animator->SetInteger("Equals", c.equals);
        f.animator->Play(c.state);
        const double stayed = f.SecondsIn(c.state);
        if (c.seconds < 0)
            EXPECT_EQ(stayed, -1);
        else
            EXPECT_NEAR(stayed, c.seconds, 1.5 * kFrame);
        EXPECT_EQ(f.animator->CurrentStateName(), c.next);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    }
}

TEST(ExitTime, TheEndingStatesEventsFireFirstAndAParameterCanStillLeaveEarly) {
    Fixture f;
    f.animator->Play("Fall");
    EXPECT_NEAR(f.SecondsIn("Fall"), 1.0, 1.5 * kFrame);
    EXPECT_EQ(f.landing->heard, std::vector<std::string>{"Landed while Fall"});
    EXPECT_TRUE(f.animator->IsInTransition()) << "it fades into the next state";

    f.animator->Play("Cheer");
    f.engine.RunFrames(10);
    f.animator->SetInteger("Equals", 9);
    EXPECT_NEAR(f.SecondsIn("Cheer"), kFrame, 1e-9) << "a parameter transition goes first";
    EXPECT_EQ(f.animator->CurrentStateName(), "Idle");

    f.animator->SetInteger("Equals", 0);
    f.animator->Play("Fall");
    f.engine.RunFrames(30);
    f.animator->Owner().SetActive(false);  // hidden: the clock stands, nothing moves on
    f.engine.RunFrames(120);
    EXPECT_EQ(f.animator->CurrentStateName(), "Fall");
}

TEST(ExitTime, ANegativeExitTimeOrAMissingConditionIsRefused) {
    Log::SetEcho(false);
    Log::Clear();
    const char* bad[] = {
        R"({"asset": "AnimatorController", "states": [{"name": "A"}, {"name": "B"}],
            "transitions": [{"from": "A", "exitTime": -1, "to": "B"}]})",
        R"({"asset": "AnimatorController", "states": [{"name": "A"}, {"name": "B"}],
            "transitions": [{"from": "A", "to": "B"}]})",
    };
    for (const char* text : bad) EXPECT_FALSE(AnimatorController::Parse(text, "bad controller"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
    Log::SetEcho(true);
}
