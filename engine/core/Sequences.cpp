#include "engine/core/Sequences.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// Game and real clocks are doubles summed from frame times; this absorbs their rounding.
constexpr double kClockEpsilon = 1e-7;
}  // namespace

bool SequenceHandle::IsRunning() const {
    Engine* e = Engine::CurrentOrNull();
    return e && id_ != 0 && e->Sequences().IsRunning(id_);
}

void SequenceHandle::Stop() const {
    if (Engine* e = Engine::CurrentOrNull(); e && id_ != 0) e->Sequences().Stop(id_);
}

SequenceScheduler::~SequenceScheduler() { StopAll(); }

SequenceHandle SequenceScheduler::Start(Handle host, std::string hostName, Task task) {
    if (!task.Valid()) return {};
    auto owned = std::make_unique<SequenceState>();
    SequenceState& s = *owned;
    s.id = nextId_++;
    s.host = host;
    s.hostName = std::move(hostName);
    s.root = std::move(task);
    s.leaf = s.root.Raw();
    s.root.Raw().promise().state = &s;
    states_.push_back(std::move(owned));
    byId_[s.id] = &s;
    ++countByHostIndex_[host.index];
    uint64_t id = s.id;
    Resume(s);
    return SequenceHandle(id);
}

void SequenceScheduler::Resume(SequenceState& s) {
    s.resuming = true;
    s.wait = WaitKind::None;
    s.until = nullptr;
    do {
        s.transfer = false;
        std::coroutine_handle<> leaf = s.leaf;
        leaf.resume();
    } while (s.transfer && s.status == SequenceStatus::Running);
    s.resuming = false;
    if (s.status == SequenceStatus::Stopped) {
        Finish(s);
        return;
    }
    if (s.root.Done()) {
        if (auto error = s.root.Raw().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(Str("sequence on ", s.hostName, " failed: ", e.what()));
            } catch (...) {
                Log::Error(Str("sequence on ", s.hostName, " failed with an unknown error"));
            }
        }
        s.status = SequenceStatus::Done;
        Finish(s);
    }
}

void SequenceScheduler::Finish(SequenceState& s) {
    if (!s.root.Valid() && byId_.find(s.id) == byId_.end()) return;
    s.root = Task();  // destroys the coroutine frames, children included
    s.until = nullptr;
    byId_.erase(s.id);
    auto it = countByHostIndex_.find(s.host.index);
    if (it != countByHostIndex_.end() && --it->second <= 0) countByHostIndex_.erase(it);
    needsCompact_ = true;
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
    if (countByHostIndex_.find(host.index) == countByHostIndex_.end()) return;
    for (size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (s.status == SequenceStatus::Running && s.host == host) Stop(s.id);
    }
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && it->second->status == SequenceStatus::Running;
}

size_t SequenceScheduler::RunningCount() const { return byId_.size(); }

size_t SequenceScheduler::RunningCountOf(Handle host) const {
    size_t n = 0;
    for (auto& [id, s] : byId_) n += (s->host == host && s->status == SequenceStatus::Running) ? 1 : 0;
    return n;
}

void SequenceScheduler::BeginWait(SequenceState& s, WaitKind kind, double amount) {
    Engine& e = Engine::Current();
    const TimeState& t = e.GetTime();
    s.wait = kind;
    s.setFrame = t.frameCount;
    switch (kind) {
        case WaitKind::GameTime: s.target = t.gameTime + amount; break;
        case WaitKind::RealTime: s.target = t.realTime + amount; break;
        case WaitKind::Frames: s.targetFrame = t.frameCount + static_cast<int64_t>(amount); break;
        default: break;
    }
}

bool SequenceScheduler::WaitOver(const SequenceState& s) const {
    const TimeState& t = Engine::Current().GetTime();
    if (s.setFrame >= t.frameCount) return false;  // never in the frame the wait began
    switch (s.wait) {
        case WaitKind::GameTime: return t.gameTime >= s.target - kClockEpsilon;
        case WaitKind::RealTime: return t.realTime >= s.target - kClockEpsilon;
        case WaitKind::Frames: return t.frameCount >= s.targetFrame;
        case WaitKind::Until: {
            if (!s.until) return true;
            bool done = false;
            Engine::Guard("WaitUntil", s.hostName, [&] { done = s.until(); });
            return done;
        }
        case WaitKind::None: return false;
    }
    return false;
}

void SequenceScheduler::ResumeDue() {
    // Sequences started during this phase already ran to their first wait; they resume next frame.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        SequenceState& s = *states_[i];
        if (s.status != SequenceStatus::Running || s.resuming) continue;
        if (WaitOver(s)) Resume(s);
    }
    Compact();
}

void SequenceScheduler::Compact() {
    if (!needsCompact_) return;
    std::erase_if(states_, [](const std::unique_ptr<SequenceState>& s) {
        return s->status != SequenceStatus::Running && !s->resuming;
    });
    needsCompact_ = false;
}

void SequenceScheduler::StopAll() {
    for (auto& s : states_) {
        if (s->status == SequenceStatus::Running) s->status = SequenceStatus::Stopped;
    }
    for (auto& s : states_) {
        if (!s->resuming) Finish(*s);
    }
    Compact();
}

}  // namespace eng
