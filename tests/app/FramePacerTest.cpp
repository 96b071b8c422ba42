// The window's frame clock on a hand-driven clock: the frame time it hands on, the sleep that
// caps frames at the display's rate when vsync is missing, and a fresh start after time away.
#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {
struct FakeTime {
    double now = 100.0;
    std::vector<double> slept;
    FramePacer Pacer(double hz, bool sleeps) {
        return FramePacer(
            hz, sleeps, [this] { return now; },
            [this](double s) {
                slept.push_back(s);
                now += s;
            });
    }
};
}  // namespace

TEST(FramePacer, SleepsOutEachFrameToTheDisplayRateOnlyWhenAskedTo) {
    struct Case {
        const char* what;
        double hz;
        bool sleeps;
        double work;   // seconds a frame's own work takes
        double slept;  // what the pacer adds
    };
    const Case cases[] = {
        {"a quick frame at 60 Hz", 60, true, 0.004, 1.0 / 60 - 0.004},
        {"an unknown rate counts as 60 Hz", 0, true, 0.004, 1.0 / 60 - 0.004},
        {"a 144 Hz display", 144, true, 0.002, 1.0 / 144 - 0.002},
        {"a frame longer than the period", 60, true, 0.030, 0.0},
        {"vsync paces: no sleep", 60, false, 0.004, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTime t;
        FramePacer pacer = t.Pacer(c.hz, c.sleeps);
        EXPECT_DOUBLE_EQ(pacer.BeginFrame(), pacer.Period()) << "the first frame counts one period";
        for (int frame = 0; frame < 3; ++frame) {
            t.now += c.work;
            t.slept.clear();
            pacer.EndFrame();
            const double sleptNow = t.slept.empty() ? 0.0 : t.slept[0];
            EXPECT_NEAR(sleptNow, c.slept, 1e-9);
            EXPECT_NEAR(pacer.BeginFrame(), std::max(c.work, c.sleeps ? pacer.Period() : 0.0), 1e-9);
        }
    }
}

TEST(FramePacer, TimeAwayIsNoFramesAfterARestart) {
    FakeTime t;
    FramePacer pacer = t.Pacer(60, true);
    pacer.BeginFrame();
    t.now += 5.0;  // five seconds away
    pacer.Restart();
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), 1.0 / 60);
    t.now += 0.010;
    EXPECT_NEAR(pacer.BeginFrame(), 0.010, 1e-9);
}
