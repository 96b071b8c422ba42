/*
 * Gives the game its frame clocks and a wall clock that tests can swap. The frame-clock accessors
 * read or change the TimeState of whichever engine is current at the call, and keep nothing here.
 * The wall-clock calls do not touch the engine: they all start from UtcNowSeconds, and the local
 * forms shift or convert its result.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace eng {
namespace {
// An empty function means the system clock is used. Being a local static, it is built on first
// use, whatever order static initialisers run in.
std::function<double()>& WallClock() {
    static std::function<double()> clock;
    return clock;
}
TimeState& T() { return Engine::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedDelta : t.delta);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(T().unscaledDelta); }
float Time::SmoothDeltaTime() { return static_cast<float>(T().smoothDelta); }
float Time::TimeScale() { return static_cast<float>(T().timeScale); }
// A negative scale becomes 0, so game time can stop but not be set to run backwards.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
double Time::GameTime() { return T().gameTime; }
double Time::RealTime() { return T().realTime; }
float Time::FixedDeltaTime() { return static_cast<float>(T().fixedDelta); }
// Zero or less is ignored and the earlier step stays.
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) T().fixedDelta = seconds;
}
int64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }

double Time::UtcNowSeconds() {
    if (WallClock()) return WallClock()();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Seconds east of UTC at that moment, daylight saving included: 3600 for a zone one hour ahead.
static long LocalOffsetSeconds(double utc) {
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

double Time::LocalNowSeconds() {
    double utc = UtcNowSeconds();
    return utc + static_cast<double>(LocalOffsetSeconds(utc));
}

int64_t Time::LocalNowTicks() {
    double local = LocalNowSeconds();
    return kUnixEpochTicks + static_cast<int64_t>(local * static_cast<double>(kTicksPerSecond));
}

std::tm Time::LocalNowCalendar() {
    std::time_t t = static_cast<std::time_t>(UtcNowSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void Time::SetWallClock(std::function<double()> utcSeconds) { WallClock() = std::move(utcSeconds); }
void Time::ResetWallClock() { WallClock() = nullptr; }

}  // namespace eng
