// Step sequences as C++20 coroutines. A Task is a move-only coroutine that does nothing until it
// is started on a host component (Component::StartSequence), which runs it at once up to its first
// wait. Waits say which clock they use: Wait (game time), WaitRealtime, NextFrame, Frames,
// WaitUntil; `co_await OtherTask()` runs a child sequence inside this one. Waits always end in a
// later frame, never the one they began in. A child does not run inside its parent's stack frame:
// the scheduler passes control between them in a loop, so long chains of children that finish at
// once cost no stack in any build. Limits: a Task must not outlive the engine; never
// write a lambda coroutine that captures `this` (write a member function instead).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct SequenceState;

class Task {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(CoHandle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        SequenceState* state = nullptr;
        std::exception_ptr error;

        Task get_return_object() { return Task(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    struct ChildAwaiter;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    CoHandle Raw() const { return handle_; }

    ChildAwaiter operator co_await() &&;

private:
    explicit Task(CoHandle h) : handle_(h) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    CoHandle handle_;
};

struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept { return !child.handle_; }
    void await_suspend(CoHandle parent);
    void await_resume();
};

inline Task::ChildAwaiter Task::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

enum class WaitKind { None, GameTime, RealTime, Frames, Until };

struct WaitAwaiter {
    WaitKind kind;
    double amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::CoHandle h);
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::CoHandle h);
    void await_resume() const noexcept {}
};

// Game-time wait: follows the time scale and stands still at scale 0. Wait(0) resumes next frame.
inline WaitAwaiter Wait(double seconds) { return {WaitKind::GameTime, seconds}; }
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::Frames, 1}; }
inline WaitAwaiter Frames(int count) { return {WaitKind::Frames, static_cast<double>(count < 1 ? 1 : count)}; }
// Polled once a frame from the next frame on (also at time scale 0).
inline UntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace eng
