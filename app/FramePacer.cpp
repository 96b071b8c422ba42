/*
 * Turns clock readings into frame times: BeginFrame stamps a frame's start, and EndFrame sleeps
 * until that stamp plus one period.
 */
#include "app/FramePacer.h"

#include <chrono>
#include <thread>

FramePacer::FramePacer(double displayHz, bool sleepToRate, Clock clock, Sleep sleep)
    : period_(1.0 / (displayHz > 0 ? displayHz : kUnknownRate)),
      sleepToRate_(sleepToRate),
      clock_(std::move(clock)),
      sleep_(std::move(sleep)) {}

double FramePacer::BeginFrame() {
    const double now = clock_();
    const double delta = started_ ? now - frameStart_ : period_;
    started_ = true;
    frameStart_ = now;
    return delta;
}

void FramePacer::EndFrame() {
    if (!sleepToRate_ || !started_) return;
    // Work done since BeginFrame counts against the period: at 60 Hz, 10 ms of work leaves about
    // 6.7 ms to sleep, and 20 ms leaves none.
    const double left = frameStart_ + period_ - clock_();
    if (left > 0) sleep_(left);
}

double FramePacer::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FramePacer::SleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
