/*
 * Collects callbacks under a mutex from whichever thread posts them; Drain takes the whole queue
 * and runs it on the calling thread.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(QueueMutex());
        // Swapping under the lock lets the callbacks run unlocked, so one that calls Post neither
        // deadlocks nor changes the vector being walked.
        batch.swap(Queue());
    }
    for (auto& cb : batch) {
        // The try sits inside the loop so that a throwing callback is logged and the rest of the
        // batch still runs.
        try {
            if (cb) cb();
        } catch (const std::exception& e) {
            Log::Error(Str("main-thread callback failed: ", e.what()));
        } catch (...) {
            Log::Error("main-thread callback failed with an unknown error");
        }
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

}  // namespace eng
