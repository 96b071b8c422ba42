/*
 * Pins down the order of the steps within one engine frame and the clocks behind them. The tests
 * call Engine::Frame with chosen frame times and watch the shared Journal, written by component
 * steps and phase hooks, or a counter raised in a physics hook. A frame time is multiplied by the
 * time scale and then feeds both game time and an accumulator that is spent in fixed steps of 0.02
 * s. Every test or case makes its own CoreFixture first, so the clocks start from zero.
 */
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <cmath>
#include <limits>

#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

namespace {
// Writes one word to the journal for each kind of step, so a frame's order can be read straight
// from it.
class PhaseProbe : public Behaviour {
public:
    void Start() override {
        // Even a delay of 0 is queued and not called on the spot, so its entry comes after Update.
        Invoke("Due", 0.0f);
        StartSequence(Loop());
    }
    void Due() { Journal().push_back("delayed"); }
    Task Loop() {
        // Waits before it writes, so starting the loop leaves no entry by itself. It has no end of
        // its own and lasts as long as its component.
        for (;;) {
            co_await NextFrame();
            Journal().push_back("sequence");
        }
    }
    void Update() override { Journal().push_back("Update"); }
    void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }
    ENG_REFLECT(PhaseProbe)
};
// Due has to be listed here, because Invoke finds it by name.
ENG_REFLECT_IMPL(PhaseProbe, Behaviour, ENG_FIELDS(), ENG_METHODS(Due))

}  // namespace

TEST(Frame, PhasesRunInTheFixedOrder) {
    CoreFixture f;
    Engine& e = f.engine;
    for (Phase p : {Phase::Input, Phase::Physics, Phase::PhysicsEvents, Phase::Tweens, Phase::Animators,
                    Phase::Timelines, Phase::Render, Phase::FrameEnd}) {
        // The phase is captured by value, since the loop variable is gone by the time the hook
        // runs.
        e.AddHook(p, PhaseName(p), [p] { Journal().push_back(PhaseName(p)); });
    }
    GameObject::Create("probe")->AddComponent<PhaseProbe>();
    e.Frame(0.02);  // first frame: Start queues the delayed call and the sequence
    Journal().clear();
    // 0.02 s is exactly one fixed step, so FixedUpdate and physics each appear once.
    e.Frame(0.02);
    const std::vector<std::string> expected = {"input",     "FixedUpdate", "physics", "physics events",
                                               "Update",    "sequence",    "tweens",  "animators",
                                               "timelines", "LateUpdate",  "render",  "frame end"};
    EXPECT_EQ(Journal(), expected);
}

TEST(Frame, FirstFrameStartsBeforeUpdatesAndDelayedCallsBeforeSequences) {
    CoreFixture f;
    GameObject::Create("probe")->AddComponent<PhaseProbe>();
    f.engine.Frame(0.02);
    f.engine.Frame(0.02);
    int delayed = IndexOf("delayed");
    int sequence = IndexOf("sequence");
    // A missing entry gives a negative index, which would pass the comparisons below, so both must
    // be present first.
    ASSERT_GE(delayed, 0);
    ASSERT_GE(sequence, 0);
    EXPECT_LT(IndexOf("Update"), delayed);
    EXPECT_LT(delayed, sequence);
}

TEST(Frame, FixedStepsFollowScaledTimeThroughAnAccumulator) {
    CoreFixture f;
    Engine& e = f.engine;
    int steps = 0;
    e.AddHook(Phase::Physics, "count", [&] { ++steps; });
    e.Frame(0.05);  // 2 steps of 0.02, 0.01 left over
    EXPECT_EQ(steps, 2);
    e.Frame(0.01);  // leftover + 0.01 = one more
    EXPECT_EQ(steps, 3);
    Time::SetTimeScale(0.0f);
    e.Frame(0.5);
    EXPECT_EQ(steps, 3) << "no fixed step at time scale 0";
    Time::SetTimeScale(2.0f);
    // Nothing was left over, as 0.05 + 0.01 s made exactly three steps. 0.02 s at scale 2 is 0.04
    // s, two more.
    e.Frame(0.02);
    EXPECT_EQ(steps, 5);
}

TEST(Frame, ClocksFollowTheTimeScale) {
    CoreFixture f;
    Engine& e = f.engine;
    e.Frame(0.1);
    Time::SetTimeScale(1.5f);
    e.Frame(0.1);
    // Game time is 0.1 + 0.1 * 1.5 = 0.25, while real time ignores the scale and reads 0.2. The
    // delta values describe the last frame alone.
    EXPECT_NEAR(Time::GameTime(), 0.25, 1e-9);
    EXPECT_NEAR(Time::RealTime(), 0.2, 1e-9);
    EXPECT_NEAR(Time::DeltaTime(), 0.15f, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST(Frame, AFrameTimeThatIsNoNumberIsAFrameOfNoTime) {
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1.0, -1e308}) {
        SCOPED_TRACE(bad);
        CoreFixture f;
        Engine& e = f.engine;
        int steps = 0;
        e.AddHook(Phase::Physics, "count", [&] { ++steps; });
        // A good frame goes first so that the clocks hold something a bad value could spoil: one
        // NaN added to a sum makes every later sum NaN.
        e.Frame(0.1);
        e.Frame(bad);
        EXPECT_NEAR(Time::GameTime(), 0.1, 1e-9);
        EXPECT_NEAR(Time::RealTime(), 0.1, 1e-9);
        EXPECT_EQ(Time::DeltaTime(), 0.0f);
        // All five steps come from the good frame, 0.1 / 0.02. The bad one adds no time but is
        // still counted as a frame.
        EXPECT_EQ(steps, 5);
        EXPECT_EQ(Time::FrameCount(), 2);
    }
}

TEST(Frame, AnExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    CoreFixture f;
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Made before the good object, so that the failure has a chance to get in its way.
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* r = GameObject::Create("good")->AddComponent<Recorder>();
    r->Label = "good";
    f.engine.Frame(0.02);
    f.engine.Frame(0.02);
    EXPECT_TRUE(Log::Contains("Update failed on"));
    EXPECT_TRUE(Log::Contains("boom"));
    // LateUpdate comes after the Update that threw, so reaching it shows the rest of the frame
    // still ran.
    EXPECT_TRUE(Has("good.LateUpdate"));
}

TEST(Frame, WallClockTicksCountFromYearOne) {
    CoreFixture f;
    Time::SetWallClock([] { return 0.0; });  // 1970-01-01 UTC
    int64_t ticks = Time::LocalNowTicks();
    double offset = Time::LocalNowSeconds();
    // With the clock held at 0, the local time in seconds is just the zone's offset, so the check
    // holds in any time zone. A tick is 100 ns, hence 1e7 to the second.
    EXPECT_EQ(ticks, Time::kUnixEpochTicks + static_cast<int64_t>(offset * 1e7));
    // The clock is shared by the whole process, so a replacement left in place would leak into
    // later tests.
    Time::ResetWallClock();
}
