/*
 * Links coroutines to the scheduler: the suspending awaiters write into the SequenceState record
 * and return, and the loop in SequenceScheduler::Resume acts on what they wrote. A wait sets the
 * leaf and calls BeginWait; entering or leaving a child sets the leaf and the transfer flag.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Hands control back to the parent through the scheduler's loop.
void Task::FinalAwaiter::await_suspend(CoHandle h) noexcept {
    promise_type& p = h.promise();
    // A root has no continuation, so nothing is transferred and Resume then finds it done.
    if (p.continuation && p.state) {
        p.state->leaf = p.continuation;
        p.state->transfer = true;
    }
}

// The child runs next, from the scheduler's loop, not nested inside the parent.
void Task::ChildAwaiter::await_suspend(CoHandle parent) {
    promise_type& cp = child.handle_.promise();
    cp.continuation = parent;
    cp.state = parent.promise().state;
    if (!cp.state) {
        Log::Error(
            "a child sequence awaited outside a started sequence never runs; start the parent with StartSequence");
        return;
    }
    cp.state->leaf = child.handle_;
    cp.state->transfer = true;
}

void Task::ChildAwaiter::await_resume() {
    // Raises the child's exception at the parent's co_await, where the parent can catch it.
    if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

void WaitAwaiter::await_suspend(Task::CoHandle h) {
    SequenceState* state = h.promise().state;
    if (!state) {
        Log::Error("a wait in a sequence that was never started can never end; start it with StartSequence");
        return;
    }
    state->leaf = h;
    Engine::Current().Sequences().BeginWait(*state, kind, amount);
}

void UntilAwaiter::await_suspend(Task::CoHandle h) {
    SequenceState* state = h.promise().state;
    if (!state) {
        Log::Error("a wait in a sequence that was never started can never end; start it with StartSequence");
        return;
    }
    state->leaf = h;
    // Resume clears this before running the coroutine, so the predicate set here lasts until the
    // next resume.
    state->until = std::move(predicate);
    Engine::Current().Sequences().BeginWait(*state, WaitKind::Until, 0);
}

}  // namespace eng
