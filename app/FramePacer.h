// The window's frame clock: the real time each frame hands the engine, and, where the display
// paces nothing (no vsync), a sleep at the end of each frame so frames come at most at the
// display's rate (60 a second when the display does not say). Time spent away (paused) is no
// frame's: after Restart the next frame counts one period.
// Limits: a steady clock; a sleep is as exact as the system's.
#pragma once

#include <functional>

class FramePacer {
public:
    using Clock = std::function<double()>;      // seconds on a steady clock
    using Sleep = std::function<void(double)>;  // seconds

    static constexpr double kUnknownRate = 60.0;

    // `displayHz` 0 or less: the rate is unknown. `sleepToRate`: pace with the clock.
    FramePacer(double displayHz, bool sleepToRate, Clock clock = SteadySeconds, Sleep sleep = SleepFor);

    double Period() const { return period_; }
    bool SleepsToRate() const { return sleepToRate_; }
    // At a frame's start: the real seconds since the last frame's start (one period for the first).
    double BeginFrame();
    // At a frame's end: when pacing, sleeps out what is left of the frame's period.
    void EndFrame();
    // After time away: the next frame starts afresh.
    void Restart() { started_ = false; }

    static double SteadySeconds();
    static void SleepFor(double seconds);

private:
    double period_;
    bool sleepToRate_;
    Clock clock_;
    Sleep sleep_;
    bool started_ = false;
    double frameStart_ = 0.0;
};
