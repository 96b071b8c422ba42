// The scheduler of step sequences: each started Task is one record with its host, the innermost
// coroutine that is waiting, and what it waits for. Records resume in start order, once a frame at
// most. A sequence ends when it finishes, is stopped, or its host is deactivated, disabled or
// destroyed; stopping is idempotent and safe from inside the sequence itself. Records are listed
// by host too, so stopping one host's sequences looks at that host's only; the frame checks the
// waits in one compact array beside the records.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/HostLists.h"
#include "engine/core/Task.h"

namespace eng {

struct TimeState;

enum class SequenceStatus { Running, Done, Stopped };

struct SequenceState {
    uint64_t id = 0;
    Handle host;  // the component that owns it
    Task root;
    std::coroutine_handle<> leaf;
    SequenceStatus status = SequenceStatus::Running;
    bool resuming = false;
    bool transfer = false;  // the leaf changed to a child or back to its parent: resume it next
    size_t slot = 0;        // its place in the scheduler's lists (start order)
    std::function<bool()> until;
};

// A handle to a started sequence; tests false once the sequence is over.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }

private:
    uint64_t id_ = 0;
};

class SequenceScheduler {
public:
    ~SequenceScheduler();
    // Runs the task at once up to its first wait. Returns an empty handle if it finished there.
    SequenceHandle Start(Handle host, Task task);
    void Stop(uint64_t id);
    void StopAllOf(Handle host);
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const;
    size_t RunningCountOf(Handle host) const;
    // The frame's sequence phase: resumes every sequence whose wait is over.
    void ResumeDue();
    void StopAll();

    // Called by awaiters while a coroutine suspends.
    void BeginWait(SequenceState& state, WaitKind kind, double amount);

private:
    // What a record waits for, in one small entry per record (same index), so the frame's check
    // reads a dense array rather than every record.
    struct WaitSlot {
        WaitKind kind = WaitKind::None;
        bool live = true;      // running and not being resumed
        int64_t setFrame = 0;  // frame in which the wait began
        double target = 0;     // clock value from which a timed wait is over (less a rounding margin)
        int64_t targetFrame = 0;
    };
    void Resume(SequenceState& state);
    void Finish(SequenceState& state);
    bool Due(const WaitSlot& wait, const SequenceState& state, const TimeState& time) const;
    void ReportFailure(const SequenceState& state, const char* error) const;
    void Compact();

    std::vector<std::unique_ptr<SequenceState>> states_;
    std::vector<WaitSlot> waits_;
    std::unordered_map<uint64_t, SequenceState*> byId_;
    HostLists<SequenceState*> byHost_;  // by host handle index
    uint64_t nextId_ = 1;
    bool needsCompact_ = false;
};

}  // namespace eng
