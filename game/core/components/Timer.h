// A value record of a running time against a limit; nothing in the game makes one. Its fields are
// read and written only by itself.
#pragma once

#include "engine/core/Reflect.h"

class Timer {
public:
    Timer() = default;
    Timer(float currentTime, float maxTime) : currentTime(currentTime), maxTime(maxTime) {}

    bool IsTimeCrosed() const { return currentTime > maxTime; }

    ENG_RECORD(Timer)

private:
    float currentTime = 0.0f;
    float maxTime = 0.0f;
    bool isRunning = false;
};
