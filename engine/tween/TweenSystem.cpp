#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr double kClockEpsilon = 1e-7;

// A tween of `owner`: it belongs to the object, or drives it as a property tween's component.
bool BelongsTo(const TweenState& s, Handle owner) {
    return (s.hasOwner && s.owner == owner) || (!owner.IsNull() && s.target == owner);
}

bool IsTransform(TweenKind kind) {
    return kind == TweenKind::Move || kind == TweenKind::Rotate || kind == TweenKind::Scale;
}

glm::vec3 Masked(glm::vec3 base, const glm::vec3& with, uint8_t axes) {
    for (int i = 0; i < 3; ++i) {
        if (axes & (1u << i)) base[i] = with[i];
    }
    return base;
}

// Runs a callback of a tween; a failure is logged against the tween's object.
template <typename F>
void GuardTween(Handle who, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Object* o = HandleTable::Resolve(who);
        Engine::ReportFailure("tween callback", o ? o->DebugName() : "a tween", e.what());
    } catch (...) {
        Object* o = HandleTable::Resolve(who);
        Engine::ReportFailure("tween callback", o ? o->DebugName() : "a tween", "unknown error");
    }
}
}  // namespace

const char* TweenStatusName(TweenStatus status) {
    switch (status) {
        case TweenStatus::Pending: return "pending";
        case TweenStatus::Running: return "running";
        case TweenStatus::Done: return "done";
        case TweenStatus::Killed: return "killed";
    }
    return "?";
}

TweenCallback TweenCallback::Callable(std::function<void()> fn) {
    TweenCallback c;
    c.fn = std::move(fn);
    return c;
}

TweenCallback TweenCallback::ByName(Handle target, std::string method) {
    TweenCallback c;
    c.target = target;
    c.method = std::move(method);
    if (const Object* o = HandleTable::Resolve(target); o && o->GetClass().isComponent)
        c.resolved = o->GetClass().FindMethod(c.method);
    return c;
}

void TweenCallback::Fire(const Arg& arg, Handle who) const {
    if (fn) {
        GuardTween(who, fn);
        return;
    }
    if (method.empty()) return;
    Object* o = HandleTable::Resolve(target);
    if (!o) return;  // the receiver went first: nothing to tell
    GuardTween(who, [&] {
        if (!o->GetClass().isComponent)
            SendMessage(*static_cast<GameObject*>(o), method, arg);
        else if (resolved)
            InvokeMethod(*static_cast<Component*>(o), *resolved, arg);
        else
            CallMethod(*static_cast<Component*>(o), method, arg);  // logs the unknown name
    });
}

void TweenSystem::Attach(Engine& engine) {
    engine_ = &engine;
    engine.AddHook(Phase::Tweens, "tweens", [this] { Step(); });
}

void TweenSystem::OnSceneUnload() {
    for (auto& s : tweens_) {
        if (!s->Finished() && !s->parent && !s->hasOwner) Finish(*s, TweenStatus::Killed);
    }
}

void TweenSystem::Add(std::shared_ptr<TweenState> state) {
    state->id = nextId_++;
    state->createdFrame = engine_->GetTime().frameCount;
    // Makers that write their value through onValue (property and material tweens) report.
    if (state->onValue || !state->onUpdate.Empty()) state->reports = true;
    tweens_.push_back(std::move(state));
}

void TweenSystem::Kill(TweenState& state) { Finish(state, TweenStatus::Killed); }

template <typename Match>
int TweenSystem::KillMatching(Match match) {
    int count = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->Finished() || s->parent) continue;
        if (match(*s)) {
            Finish(*s, TweenStatus::Killed);
            ++count;
            continue;
        }
        for (auto& c : s->children) {
            if (!c->Finished() && match(*c)) {
                Finish(*c, TweenStatus::Killed);
                ++count;
            }
        }
    }
    return count;
}

int TweenSystem::KillAllOf(Handle owner) {
    return KillMatching([owner](const TweenState& s) { return BelongsTo(s, owner); });
}

int TweenSystem::KillAllOf(const Resource& resource) {
    return KillMatching([key = &resource](const TweenState& s) { return s.resourceKey == key; });
}

bool TweenSystem::IsTweening(Handle owner) const {
    for (auto& s : tweens_) {
        if (s->Finished()) continue;
        if (BelongsTo(*s, owner)) return true;
        for (auto& c : s->children) {
            if (!c->Finished() && BelongsTo(*c, owner)) return true;
        }
    }
    return false;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (auto& s : tweens_) {
        if (!s->Finished() && !s->parent) ++count;
    }
    return count;
}

bool TweenSystem::OwnerGone(const TweenState& s) {
    return (s.hasOwner && !HandleTable::Resolve(s.owner)) || TargetGone(s);
}

bool TweenSystem::TargetGone(const TweenState& s) {
    return (!s.target.IsNull() && !HandleTable::Resolve(s.target)) || (s.resourceKey && s.resource.expired());
}

// The update of one tween: Write, Apply and Drive are inline, so a running tween costs one pass
// through Step; the rare cases (other channels, callbacks, starts and ends) are calls.
inline void TweenSystem::Write(const TweenState& s, GameObject& object, const glm::vec4& v) {
    if (s.axes == 7 && s.channel == TweenChannel::WorldPosition)  // the common move, inline
        object.SetPosition(glm::vec3(v));
    else
        WriteChannel(s, object, v);
}

void TweenSystem::WriteChannel(const TweenState& s, GameObject& object, const glm::vec4& v) {
    GameObject* o = &object;
    // Axis tweens write their own axes only, so other changes to the object survive.
    glm::vec3 w = glm::vec3(v);
    const bool all = s.axes == 7;
    switch (s.channel) {
        case TweenChannel::WorldPosition: o->SetPosition(all ? w : Masked(o->Position(), w, s.axes)); break;
        case TweenChannel::LocalPosition: o->SetLocalPosition(all ? w : Masked(o->LocalPosition(), w, s.axes)); break;
        case TweenChannel::WorldEuler: o->SetEuler(all ? w : Masked(o->Euler(), w, s.axes)); break;
        case TweenChannel::LocalEuler: o->SetLocalEuler(all ? w : Masked(o->LocalEuler(), w, s.axes)); break;
        case TweenChannel::LocalScale: o->SetLocalScale(all ? w : Masked(o->LocalScale(), w, s.axes)); break;
        case TweenChannel::Value: break;
    }
}

inline void TweenSystem::Apply(TweenState& s, Object* owner, float progress) {
    // Linear is EaseValue's clamp alone; it needs no call.
    const float eased = s.ease != Ease::Linear ? EaseValue(s.ease, progress)
                        : !(progress > 0.0f)   ? 0.0f
                        : progress >= 1.0f     ? 1.0f
                                               : progress;
    glm::vec4 v = s.start + (s.end - s.start) * eased;
    if (eased == 1.0f)
        v = s.end;  // land exactly on the target
    else if (eased == 0.0f)
        v = s.start;
    s.value = v;
    if (s.channel != TweenChannel::Value && owner) Write(s, *static_cast<GameObject*>(owner), v);
    if (s.reports) Report(s, v);
}

inline void TweenSystem::Drive(TweenState& s, Object* owner) {
    if (!s.started) {
        if (s.elapsed < s.delay - kClockEpsilon) return;
        if (!Begin(s)) return;
    }
    const double t = std::max(0.0, s.elapsed - s.delay);  // the delay may end a hair early
    if (s.duration <= kClockEpsilon) {
        Apply(s, owner, 1.0f);
        Finish(s, TweenStatus::Done);
        return;
    }
    if (s.loops > 0 && t >= s.duration * s.loops - kClockEpsilon) {
        bool endsBack = s.loopType == LoopType::PingPong && (s.loops - 1) % 2 == 1;
        Apply(s, owner, endsBack ? 0.0f : 1.0f);
        if (!s.Finished()) Finish(s, TweenStatus::Done);
        return;
    }
    // The whole loops and the part of this one (t >= 0, so truncation is floor), by a product:
    // a division a frame per tween is most of a tween's cost.
    const double cycles = t * s.perSecond;
    const int64_t loop = static_cast<int64_t>(cycles);
    double p = cycles - static_cast<double>(loop);
    if (s.loopType == LoopType::PingPong && (loop & 1)) p = 1.0 - p;
    Apply(s, owner, static_cast<float>(p));
}

void TweenSystem::Step() {
    const TimeState& t = engine_->GetTime();
    const size_t count = tweens_.size();  // tweens made by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        TweenState& s = *tweens_[i];  // stays alive: only Compact, below, lets tweens go
        if (s.Finished() || s.parent) continue;
        // The owner is looked up once a frame: destroys wait for the end of the frame, so it
        // stays alive while the tween phase runs.
        Object* owner = s.hasOwner ? HandleTable::Resolve(s.owner) : nullptr;
        if ((s.hasOwner && !owner) || TargetGone(s)) {
            Finish(s, TweenStatus::Killed);
            continue;
        }
        if (s.createdFrame != t.frameCount) s.elapsed += s.realtime ? t.unscaledDelta : t.delta;
        if (s.kind == TweenKind::Sequence)
            DriveSequence(s);
        else
            Drive(s, owner);
    }
    Compact();
}

void TweenSystem::DriveSequence(TweenState& s) {
    if (!s.started) {
        if (s.elapsed < s.delay - kClockEpsilon) return;
        s.started = true;
        s.status = TweenStatus::Running;
    }
    const double t = std::max(0.0, s.elapsed - s.delay);
    for (size_t k = 0; k < s.children.size(); ++k) {
        TweenState* c = s.children[k].get();
        if (c->Finished()) continue;
        if (OwnerGone(*c)) {
            Finish(*c, TweenStatus::Killed);
            continue;
        }
        double local = t - c->offset;
        if (local < -kClockEpsilon) continue;
        c->elapsed = std::max(local, 0.0);
        Drive(*c, c->hasOwner ? HandleTable::Resolve(c->owner) : nullptr);
        if (s.Finished()) return;  // a callback ended the sequence
    }
    if (t < s.sequenceEnd - kClockEpsilon) return;
    for (auto& c : s.children) {
        if (!c->Finished()) return;
    }
    Finish(s, TweenStatus::Done);
}

bool TweenSystem::Begin(TweenState& s) {
    s.perSecond = s.duration > kClockEpsilon ? 1.0 / s.duration : 0.0;
    if (IsTransform(s.kind) && !HandleTable::Resolve(s.owner)) {
        Finish(s, TweenStatus::Killed);
        return false;
    }
    s.started = true;
    s.status = TweenStatus::Running;
    if (s.readStart) {
        s.start = s.readStart();
        s.value = s.start;
    }
    if (!IsTransform(s.kind)) return true;
    Key key{s.owner.index, s.owner.generation, s.kind};
    auto it = running_.find(key);
    if (it != running_.end() && it->second != &s) Finish(*it->second, TweenStatus::Killed);
    running_[key] = &s;
    glm::vec3 current = glm::vec3(Read(s));
    glm::vec3 given = glm::vec3(s.given);
    if (s.fromTween) {
        s.end = glm::vec4(current, 0.0f);
        s.start = glm::vec4(Masked(current, given, s.axes), 0.0f);
    } else {
        s.start = glm::vec4(current, 0.0f);
        s.end = glm::vec4(Masked(current, given, s.axes), 0.0f);
    }
    return true;
}

// Out of line, so the update of a tween that reports to nobody stays small.
void TweenSystem::Report(TweenState& s, const glm::vec4& v) {
    if (s.onValue) GuardTween(s.owner, [&] { s.onValue(v); });
    if (!s.onUpdate.Empty()) s.onUpdate.Fire(Arg(v.x), s.owner);
}

glm::vec4 TweenSystem::Read(const TweenState& s) const {
    auto* o = static_cast<GameObject*>(HandleTable::Resolve(s.owner));
    if (!o) return s.value;
    switch (s.channel) {
        case TweenChannel::WorldPosition: return glm::vec4(o->Position(), 0.0f);
        case TweenChannel::LocalPosition: return glm::vec4(o->LocalPosition(), 0.0f);
        case TweenChannel::WorldEuler: return glm::vec4(o->Euler(), 0.0f);
        case TweenChannel::LocalEuler: return glm::vec4(o->LocalEuler(), 0.0f);
        case TweenChannel::LocalScale: return glm::vec4(o->LocalScale(), 0.0f);
        case TweenChannel::Value: break;
    }
    return s.value;
}

void TweenSystem::Finish(TweenState& s, TweenStatus status) {
    if (s.Finished()) return;
    s.status = status;
    dirty_ = true;
    if (IsTransform(s.kind) && s.started) {
        auto it = running_.find(Key{s.owner.index, s.owner.generation, s.kind});
        if (it != running_.end() && it->second == &s) running_.erase(it);
    }
    if (status == TweenStatus::Killed) {
        for (auto& c : s.children) Finish(*c, TweenStatus::Killed);
        return;
    }
    s.onComplete.Fire(Arg{}, s.owner);
}

void TweenSystem::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    // Callbacks are let go here, outside any of them, so a tween may kill itself from its own.
    auto release = [](TweenState& s, auto& self) -> void {
        s.reports = false;
        s.onValue = nullptr;
        s.readStart = nullptr;
        s.onUpdate = {};
        s.onComplete = {};
        for (auto& c : s.children) self(*c, self);
    };
    std::erase_if(tweens_, [&](const std::shared_ptr<TweenState>& s) {
        if (s->parent) return true;  // driven by its sequence now
        if (!s->Finished()) return false;
        release(*s, release);
        return true;
    });
}

}  // namespace eng
