// The scheduler of step sequences: each started Task is one record with its host, the innermost
// coroutine that is waiting, and what it waits for. Records resume in start order, once a frame at
// most. A sequence ends when it finishes, is stopped, or its host is deactivated, disabled or
// destroyed; stopping is idempotent and safe from inside the sequence itself.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace eng {

enum class SequenceStatus { Running, Done, Stopped };

struct SequenceState {
    uint64_t id = 0;
    Handle host;  // the component that owns it
    std::string hostName;
    Task root;
    std::coroutine_handle<> leaf;
    SequenceStatus status = SequenceStatus::Running;
    bool resuming = false;
    bool transfer = false;  // the leaf changed to a child or back to its parent: resume it next
    WaitKind wait = WaitKind::None;
    double target = 0;  // clock value at which a timed wait ends
    int64_t targetFrame = 0;
    int64_t setFrame = 0;  // frame in which the current wait began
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
    SequenceHandle Start(Handle host, std::string hostName, Task task);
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
    void Resume(SequenceState& state);
    void Finish(SequenceState& state);
    bool WaitOver(const SequenceState& state) const;
    void Compact();

    std::vector<std::unique_ptr<SequenceState>> states_;
    std::unordered_map<uint64_t, SequenceState*> byId_;
    std::unordered_map<uint32_t, int> countByHostIndex_;
    uint64_t nextId_ = 1;
    bool needsCompact_ = false;
};

}  // namespace eng
