// Callbacks queued from anywhere (service stand-ins, the window's pause and resume) and run on the
// main thread in the input phase of the next frame, in the order they were posted.
// Limits: a callback posted while the queue is drained runs in the following frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    static void Post(std::function<void()> callback);
    // Runs everything posted before this call; the frame calls it in its input phase.
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace eng
