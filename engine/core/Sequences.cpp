/*
 * Runs step sequences from their start until they finish or are stopped. states_ owns the records,
 * waits_ holds the wait of each at the same index, and byId_ and byHost_ point to the records.
 * Start and ResumeDue both go through Resume, which runs the leaf coroutine while awaiters change
 * the leaf or call BeginWait from inside it. Finish removes a record from the lookups and destroys
 * its coroutine, but its place in the lists stays until Compact.
 */
#include "engine/core/Sequences.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// Game and real clocks are doubles summed from frame times; this absorbs their rounding.
constexpr double kClockEpsilon = 1e-7;

// The host's name, built only for a log line.
std::string HostName(Handle host) {
    const Object* o = HandleTable::Resolve(host);
    return o ? o->DebugName() : std::string("a destroyed component");
}
}  // namespace

bool SequenceHandle::IsRunning() const {
    Engine* e = Engine::CurrentOrNull();
    // Id 0 marks an empty handle; the scheduler counts its ids from 1.
    return e && id_ != 0 && e->Sequences().IsRunning(id_);
}

void SequenceHandle::Stop() const {
    if (Engine* e = Engine::CurrentOrNull(); e && id_ != 0) e->Sequences().Stop(id_);
}

SequenceScheduler::~SequenceScheduler() { StopAll(); }

SequenceHandle SequenceScheduler::Start(Handle host, Task task) {
    if (!task.Valid()) return {};
    auto owned = std::make_unique<SequenceState>();
    SequenceState& s = *owned;
    s.id = nextId_++;
    s.host = host;
    s.root = std::move(task);
    s.leaf = s.root.Raw();
    // Awaiters reach the record through the promise, so this must be set before the first resume.
    // Children copy the pointer from their parent.
    s.root.Raw().promise().state = &s;
    s.slot = states_.size();
    states_.push_back(std::move(owned));
    waits_.emplace_back();
    byId_[s.id] = &s;
    byHost_.Add(host.index, &s);
    uint64_t id = s.id;
    Resume(s);
    // If the sequence ended in that first run, the handle tests false, because Finish has taken
    // the id out of byId_.
    return SequenceHandle(id);
}

void SequenceScheduler::ReportFailure(const SequenceState& s, const char* error) const {
    Log::Error(Str("sequence on ", HostName(s.host), " failed: ", error));
}

void SequenceScheduler::Resume(SequenceState& s) {
    // No record moves while one resumes (compaction waits for the end of the phase), so the
    // record and its slot stay put even when the coroutine starts other sequences.
    s.resuming = true;
    // The old wait is cleared before the coroutine runs, since it may begin a new one. If it
    // suspends without calling BeginWait, the kind stays None and Due does not report it as over.
    waits_[s.slot].kind = WaitKind::None;
    waits_[s.slot].live = false;
    s.until = nullptr;
    // Awaiting a child, or a child's end, changes the leaf and sets transfer, so the loop goes on
    // with that coroutine; a wait leaves transfer false and ends the loop. A parent whose child
    // finishes at once takes three passes: parent, child, parent.
    do {
        s.transfer = false;
        std::coroutine_handle<> leaf = s.leaf;
        leaf.resume();
    } while (s.transfer && s.status == SequenceStatus::Running);
    s.resuming = false;
    // Stop only marks a sequence that is in the middle of its run. Its frames can be destroyed
    // here, now that it has suspended.
    if (s.status == SequenceStatus::Stopped) {
        Finish(s);
        return;
    }
    if (s.root.Done()) {
        // An error reaches the root promise only when no coroutine on the way up caught it, as
        // each child's error is rethrown in its parent.
        if (auto error = s.root.Raw().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                ReportFailure(s, e.what());
            } catch (...) {
                Log::Error(Str("sequence on ", HostName(s.host), " failed with an unknown error"));
            }
        }
        s.status = SequenceStatus::Done;
        Finish(s);
        return;
    }
    waits_[s.slot].live = true;
}

void SequenceScheduler::Finish(SequenceState& s) {
    if (byId_.erase(s.id) == 0) return;  // finished already
    byHost_.Remove(s.host.index, &s, false);
    waits_[s.slot].live = false;
    needsCompact_ = true;
    // Last, since destroying the coroutine frames (children included) runs their destructors.
    Task frames = std::move(s.root);
    s.until = nullptr;
}

void SequenceScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    SequenceState& s = *it->second;
    if (s.status != SequenceStatus::Running) return;
    s.status = SequenceStatus::Stopped;
    if (!s.resuming) Finish(s);
}

void SequenceScheduler::StopAllOf(Handle host) {
    // Each stop may end other sequences (their frames' destructors run), so look again each time.
    for (;;) {
        const std::vector<SequenceState*>* list = byHost_.Find(host.index);
        if (!list) return;
        SequenceState* next = nullptr;
        for (SequenceState* s : *list) {
            // The list is keyed by the handle's index alone, so the whole handle is compared too.
            // A sequence stopped during its own run stays listed, but its status is no longer
            // Running, so the outer loop still ends.
            if (s->host == host && s->status == SequenceStatus::Running) {
                next = s;
                break;
            }
        }
        if (!next) return;
        Stop(next->id);
    }
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && it->second->status == SequenceStatus::Running;
}

// Still counts a sequence stopped during its own run until Resume finishes it; RunningCountOf
// leaves it out.
size_t SequenceScheduler::RunningCount() const { return byId_.size(); }

size_t SequenceScheduler::RunningCountOf(Handle host) const {
    const std::vector<SequenceState*>* list = byHost_.Find(host.index);
    if (!list) return 0;
    size_t n = 0;
    for (const SequenceState* s : *list) n += (s->host == host && s->status == SequenceStatus::Running) ? 1 : 0;
    return n;
}

void SequenceScheduler::BeginWait(SequenceState& s, WaitKind kind, double amount) {
    const TimeState& t = Engine::Current().GetTime();
    WaitSlot& w = waits_[s.slot];
    w.kind = kind;
    w.setFrame = t.frameCount;
    switch (kind) {
        // The margin comes off here, so Due can compare plainly. At game time 10, a wait of 0.5
        // gets the target 10.4999999, and a clock that sums to 10.49999999 counts as there.
        case WaitKind::GameTime: w.target = t.gameTime + amount - kClockEpsilon; break;
        case WaitKind::RealTime: w.target = t.realTime + amount - kClockEpsilon; break;
        case WaitKind::Frames: w.targetFrame = t.frameCount + static_cast<int64_t>(amount); break;
        default: break;
    }
}

bool SequenceScheduler::Due(const WaitSlot& w, const SequenceState& s, const TimeState& t) const {
    if (w.setFrame >= t.frameCount) return false;  // never in the frame the wait began
    switch (w.kind) {
        case WaitKind::GameTime: return t.gameTime >= w.target;
        case WaitKind::RealTime: return t.realTime >= w.target;
        case WaitKind::Frames: return t.frameCount >= w.targetFrame;
        case WaitKind::Until: {
            if (!s.until) return true;
            try {
                return s.until();
            } catch (const std::exception& e) {
                Engine::ReportFailure("WaitUntil", HostName(s.host), e.what());
            } catch (...) {
                Engine::ReportFailure("WaitUntil", HostName(s.host), "unknown error");
            }
            // A predicate that threw counts as not yet true, so the sequence goes on waiting.
            return false;
        }
        case WaitKind::None: return false;
    }
    return false;
}

void SequenceScheduler::ResumeDue() {
    // Sequences started during this phase already ran to their first wait; they resume next frame.
    const TimeState& t = Engine::Current().GetTime();
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        // By index: a resumed sequence may start others, which grows both lists.
        const WaitSlot& w = waits_[i];
        if (!w.live) continue;
        // Most waits are timed and not over: that answer needs no call.
        if (w.kind == WaitKind::GameTime && (t.gameTime < w.target || w.setFrame >= t.frameCount)) continue;
        if (Due(w, *states_[i], t)) Resume(*states_[i]);
    }
    Compact();
}

// Closes the gaps of finished records and keeps start order. With A, B, C, D in slots 0 to 3 and B
// finished, C moves to 1 and D to 2. The pointers in byId_ and byHost_ stay valid, because the
// unique_ptrs move and the records do not.
void SequenceScheduler::Compact() {
    if (!needsCompact_) return;
    size_t kept = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        // A stopped record that is still resuming is kept, since its Resume call goes on using it.
        if (s.status != SequenceStatus::Running && !s.resuming) continue;
        if (kept != i) {
            states_[kept] = std::move(states_[i]);
            waits_[kept] = waits_[i];
        }
        states_[kept]->slot = kept;
        ++kept;
    }
    states_.resize(kept);
    waits_.resize(kept);
    needsCompact_ = false;
}

void SequenceScheduler::StopAll() {
    // Marked before any frame is destroyed, so a Stop called from a frame's destructor on one of
    // these returns early and leaves it to the loop below.
    for (auto& s : states_) {
        if (s->status == SequenceStatus::Running) s->status = SequenceStatus::Stopped;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i]->resuming) Finish(*states_[i]);
    }
    Compact();
}

}  // namespace eng
