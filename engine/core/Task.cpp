#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(CoHandle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The child starts inside await_suspend (symmetric transfer), so a chain of children that finish
// at once does not grow the stack.
std::coroutine_handle<> Task::ChildAwaiter::await_suspend(CoHandle parent) {
    promise_type& cp = child.handle_.promise();
    cp.continuation = parent;
    cp.state = parent.promise().state;
    if (cp.state) cp.state->leaf = child.handle_;
    return child.handle_;
}

void Task::ChildAwaiter::await_resume() {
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
    state->until = std::move(predicate);
    Engine::Current().Sequences().BeginWait(*state, WaitKind::Until, 0);
}

}  // namespace eng
