// The engine's clocks. Game time advances by frame time x time scale; real time ignores the scale.
// Inside fixed steps DeltaTime() is the fixed step. The wall clock can be replaced in tests.
// Limits: one engine at a time; the static accessors read the current engine.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace eng {

struct TimeState {
    double timeScale = 1.0;
    double unscaledDelta = 0.0;
    double delta = 0.0;
    double smoothDelta = 0.0;
    double gameTime = 0.0;
    double realTime = 0.0;
    double fixedDelta = 0.02;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    double maximumDelta = 1.0 / 3.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double GameTime();  // game time since start
    static double RealTime();  // real time since start
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int64_t FrameCount();
    static bool InFixedStep();

    // Local wall clock as seconds since the Unix epoch (local time, not UTC) and as 100-ns ticks
    // since 0001-01-01 local time.
    static double LocalNowSeconds();
    static int64_t LocalNowTicks();
    static std::tm LocalNowCalendar();
    // Tests replace the wall clock with their own (seconds since the Unix epoch, UTC).
    static void SetWallClock(std::function<double()> utcSeconds);
    static void ResetWallClock();
    static double UtcNowSeconds();

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1
};

}  // namespace eng
