/*
 * Builds the TweenState behind each handle and registers it with TweenSystem. The Tween functions
 * fill in the kind, channel, axes and values, and the handle's setters then change that same
 * shared state, which is why they can be chained after the tween is already registered. A tween
 * that could not be made is an empty handle on which the setters do nothing. A sequence is a state
 * as well; Append and Join give its children their offsets in seconds.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {
TweenSystem& System() { return Engine::Current().System<TweenSystem>(); }

// One bit per axis, X 1, Y 2 and Z 4, so XY is 1 + 2 = 3 and All is 7. A value outside the enum
// falls through to all axes.
uint8_t AxisBits(Axis axis) {
    switch (axis) {
        case Axis::X: return 1;
        case Axis::Y: return 2;
        case Axis::Z: return 4;
        case Axis::XY: return 3;
        case Axis::All: return 7;
    }
    return 7;
}

// Zero is a valid length. Negative, NaN and infinite ones are replaced because lengths are summed
// in sequences, where a single NaN would spoil the offsets that follow.
double CheckedSeconds(float seconds, const char* what) {
    if (seconds >= 0.0f && std::isfinite(seconds)) return seconds;
    Log::Warning(Str("Tween::", what, ": length ", seconds, " is not a number of seconds >= 0; using 0"));
    return 0.0;
}

TweenHandle MakeTransform(TweenObject target, TweenKind kind, TweenChannel channel, uint8_t axes,
                          const glm::vec3& given, float seconds, bool from, const char* what) {
    if (!target.object) {
        Log::Error(Str("Tween::", what, " on a missing object: no tween made (check the reference is set and alive)"));
        return TweenHandle{};
    }
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->channel = channel;
    s->axes = axes;
    s->fromTween = from;
    s->hasOwner = true;
    s->owner = target.object->GetHandle();
    s->duration = CheckedSeconds(seconds, what);
    // Stored as passed in, with fromTween telling whether it is the goal or the starting point.
    // The other end has to come from the object, so start and end are not set here.
    s->given = glm::vec4(given, 0.0f);
    System().Add(s);
    return TweenHandle(s);
}

// Both ends are known at once, so the start is set here and no read callback is needed. The state
// is not registered yet: the Value overloads first attach their callback. A null owner handle
// makes a tween that belongs to no object.
std::shared_ptr<TweenState> MakeValue(TweenOwner owner, const glm::vec4& from, const glm::vec4& to, float seconds) {
    auto s = std::make_shared<TweenState>();
    s->kind = TweenKind::Value;
    s->channel = TweenChannel::Value;
    s->hasOwner = !owner.handle.IsNull();
    s->owner = owner.handle;
    s->duration = CheckedSeconds(seconds, "Value");
    s->start = from;
    s->end = to;
    s->value = from;
    return s;
}
}  // namespace

// ---- handles ----

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (state_) state_->delay = CheckedSeconds(seconds, "SetDelay");
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (!state_) return *this;
    // Any negative count is stored as -1, meaning endless, and 0 is raised to one pass; 3 stays 3.
    state_->loops = count < 0 ? -1 : std::max(count, 1);
    state_->loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetRealtime(bool realtime) {
    if (state_) state_->realtime = realtime;
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(CallTarget target, std::string method) {
    if (!state_) return *this;
    // floatValue is set by the float form of Tween::Value alone, so other tweens are turned away
    // and keep their callbacks.
    if (!state_->floatValue) {
        Log::Error(Str("tween OnUpdate(\"", method, "\"): only float value tweens report to a method by name; ",
                       "pass a callable for vectors and colours"));
        return *this;
    }
    // Stored beside onValue and not in its place, so a callable given to Tween::Value stays
    // attached.
    state_->onUpdate = TweenCallback::ByName(target.handle, std::move(method));
    state_->reports = true;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    // The OnComplete overloads share one slot; the last call wins.
    if (state_) state_->onComplete = TweenCallback::Callable(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::string method) {
    if (!state_) return *this;
    // A bare method name needs a receiver, and the owner is the only candidate.
    if (!state_->hasOwner) {
        Log::Error(Str("tween OnComplete(\"", method, "\"): the tween belongs to no object; name the receiver"));
        return *this;
    }
    state_->onComplete = TweenCallback::ByName(state_->owner, std::move(method));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(CallTarget target, std::string method) {
    if (state_) state_->onComplete = TweenCallback::ByName(target.handle, std::move(method));
    return *this;
}

void TweenHandle::Kill() const {
    // Killing twice, or after the end, does nothing. The method can be const because it changes
    // the shared state, not the handle.
    if (!state_ || state_->Finished()) return;
    if (auto* e = Engine::CurrentOrNull())
        e->System<TweenSystem>().Kill(*state_);
    else
        state_->status = TweenStatus::Killed;
}

// ---- sequences ----

bool TweenSequence::Add(const TweenHandle& tween, bool join) {
    const auto& seq = handle_.State();
    const auto& c = tween.State();
    if (!seq || !c) return false;  // a tween that could not be made was logged already
    // Offsets are laid out as tweens are added, so the layout must be complete before playback
    // begins.
    if (seq->Finished() || seq->started) {
        Log::Error("tween sequence: add tweens before the sequence starts");
        return false;
    }
    // The parent test also catches the same tween being added twice.
    if (c->parent || c->started || c->Finished() || c->kind == TweenKind::Sequence) {
        Log::Error("tween sequence: a tween joins one sequence at most, before it starts; sequences do not nest");
        return false;
    }
    // An endless child would have no end after which the next tween could be placed.
    if (c->loops < 0) {
        Log::Warning("tween sequence: an endless tween plays one loop inside a sequence");
        c->loops = 1;
    }
    // A raw back pointer: the sequence holds its children, and a shared pointer back would form a
    // cycle.
    c->parent = seq.get();
    // Append A of 1 second, Join B of 2 and Append C of 1: A and B start at 0, the end moves to 2,
    // C starts at 2 and the end becomes 3. A join leaves lastStart alone, so several joins in a
    // row start together.
    if (join) {
        c->offset = seq->lastStart;
    } else {
        c->offset = seq->sequenceEnd;
        seq->lastStart = c->offset;
    }
    // The child's length is measured now, so settings that alter it must be made before it is
    // added. The max keeps a short joined tween from pulling the end back.
    seq->sequenceEnd = std::max(seq->sequenceEnd, c->offset + c->TotalLength());
    // A sequence made without an owner takes that of the first child that has one; an owner given
    // explicitly is kept.
    if (!seq->hasOwner && c->hasOwner) {
        seq->hasOwner = true;
        seq->owner = c->owner;
    }
    seq->children.push_back(c);
    // The child was registered on its own when it was made; this tells the system that a sequence
    // has taken it over.
    System().MarkAdopted();
    return true;
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    Add(tween, false);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    Add(tween, true);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Moves only the end. After A of 1 second and an interval of 0.5, an Append starts at 1.5, but
    // a Join still starts together with A.
    if (auto& seq = handle_.State()) seq->sequenceEnd += CheckedSeconds(seconds, "AppendInterval");
    return *this;
}

TweenSequence& TweenSequence::SetDelay(float seconds) {
    handle_.SetDelay(seconds);
    return *this;
}

TweenSequence& TweenSequence::SetRealtime(bool realtime) {
    handle_.SetRealtime(realtime);
    return *this;
}

TweenSequence& TweenSequence::OnComplete(std::function<void()> fn) {
    handle_.OnComplete(std::move(fn));
    return *this;
}

TweenSequence& TweenSequence::OnComplete(CallTarget target, std::string method) {
    handle_.OnComplete(target, std::move(method));
    return *this;
}

void TweenSequence::Kill() const { handle_.Kill(); }

float TweenSequence::Duration() const {
    const auto& seq = handle_.State();
    // Counts the sequence's own delay: 0.5 of delay and an end at 3 give 3.5. The result grows as
    // tweens are added.
    return seq ? static_cast<float>(seq->delay + seq->sequenceEnd) : 0.0f;
}

// ---- making tweens ----

TweenHandle Tween::MoveTo(TweenObject object, const glm::vec3& position, float seconds) {
    return MakeTransform(object, TweenKind::Move, TweenChannel::WorldPosition, 7, position, seconds, false, "MoveTo");
}
TweenHandle Tween::MoveTo(TweenObject object, Axis axis, float value, float seconds) {
    // The value is copied to all three components and the axis mask selects those that count: Y
    // with 5 passes (5, 5, 5) and mask 2. With XY, both axes head for the same number.
    return MakeTransform(object, TweenKind::Move, TweenChannel::WorldPosition, AxisBits(axis), glm::vec3(value),
                         seconds, false, "MoveTo");
}
TweenHandle Tween::MoveLocalTo(TweenObject object, const glm::vec3& position, float seconds) {
    return MakeTransform(object, TweenKind::Move, TweenChannel::LocalPosition, 7, position, seconds, false,
                         "MoveLocalTo");
}
TweenHandle Tween::MoveLocalTo(TweenObject object, Axis axis, float value, float seconds) {
    return MakeTransform(object, TweenKind::Move, TweenChannel::LocalPosition, AxisBits(axis), glm::vec3(value),
                         seconds, false, "MoveLocalTo");
}
TweenHandle Tween::MoveFrom(TweenObject object, const glm::vec3& position, float seconds) {
    // Differs from MoveTo only in the from flag, which makes the position the starting point.
    return MakeTransform(object, TweenKind::Move, TweenChannel::WorldPosition, 7, position, seconds, true, "MoveFrom");
}
TweenHandle Tween::MoveLocalFrom(TweenObject object, const glm::vec3& position, float seconds) {
    return MakeTransform(object, TweenKind::Move, TweenChannel::LocalPosition, 7, position, seconds, true,
                         "MoveLocalFrom");
}

TweenHandle Tween::RotateTo(TweenObject object, const glm::vec3& euler, float seconds) {
    return MakeTransform(object, TweenKind::Rotate, TweenChannel::WorldEuler, 7, euler, seconds, false, "RotateTo");
}
TweenHandle Tween::RotateTo(TweenObject object, Axis axis, float degrees, float seconds) {
    return MakeTransform(object, TweenKind::Rotate, TweenChannel::WorldEuler, AxisBits(axis), glm::vec3(degrees),
                         seconds, false, "RotateTo");
}
TweenHandle Tween::RotateLocalTo(TweenObject object, const glm::vec3& euler, float seconds) {
    // Shares its kind with RotateTo; the channel alone tells local from world.
    return MakeTransform(object, TweenKind::Rotate, TweenChannel::LocalEuler, 7, euler, seconds, false,
                         "RotateLocalTo");
}
TweenHandle Tween::RotateLocalTo(TweenObject object, Axis axis, float degrees, float seconds) {
    return MakeTransform(object, TweenKind::Rotate, TweenChannel::LocalEuler, AxisBits(axis), glm::vec3(degrees),
                         seconds, false, "RotateLocalTo");
}

TweenHandle Tween::ScaleTo(TweenObject object, const glm::vec3& scale, float seconds) {
    return MakeTransform(object, TweenKind::Scale, TweenChannel::LocalScale, 7, scale, seconds, false, "ScaleTo");
}
TweenHandle Tween::ScaleTo(TweenObject object, Axis axis, float value, float seconds) {
    return MakeTransform(object, TweenKind::Scale, TweenChannel::LocalScale, AxisBits(axis), glm::vec3(value), seconds,
                         false, "ScaleTo");
}
TweenHandle Tween::ScaleFrom(TweenObject object, const glm::vec3& scale, float seconds) {
    return MakeTransform(object, TweenKind::Scale, TweenChannel::LocalScale, 7, scale, seconds, true, "ScaleFrom");
}

TweenHandle Tween::Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    auto s = MakeValue(owner, glm::vec4(from, 0, 0, 0), glm::vec4(to, 0, 0, 0), seconds);
    // Opens the tween to OnUpdate by method name.
    s->floatValue = true;
    // An empty function is not wrapped, because calling it would throw. The tween is still made
    // and can serve as a timer with OnComplete.
    if (onUpdate) {
        s->onValue = [fn = std::move(onUpdate)](const glm::vec4& v) { fn(v.x); };
        s->reports = true;
    }
    System().Add(s);
    return TweenHandle(s);
}

TweenHandle Tween::Value(TweenOwner owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                         std::function<void(const glm::vec3&)> onUpdate) {
    auto s = MakeValue(owner, glm::vec4(from, 0), glm::vec4(to, 0), seconds);
    if (onUpdate) {
        s->onValue = [fn = std::move(onUpdate)](const glm::vec4& v) { fn(glm::vec3(v)); };
        s->reports = true;
    }
    System().Add(s);
    return TweenHandle(s);
}

TweenHandle Tween::Value(TweenOwner owner, const Color& from, const Color& to, float seconds,
                         std::function<void(const Color&)> onUpdate) {
    auto s = MakeValue(owner, from.ToVec4(), to.ToVec4(), seconds);
    if (onUpdate) {
        // The four channels travel as one vec4 and become a Color again just before the call.
        s->onValue = [fn = std::move(onUpdate)](const glm::vec4& v) { fn(Color::FromVec4(v)); };
        s->reports = true;
    }
    System().Add(s);
    return TweenHandle(s);
}

TweenSequence Tween::Sequence(TweenOwner owner) {
    auto s = std::make_shared<TweenState>();
    s->kind = TweenKind::Sequence;
    s->hasOwner = !owner.handle.IsNull();
    s->owner = owner.handle;
    // Registered while still empty; its children follow through Append and Join.
    System().Add(s);
    return TweenSequence(TweenHandle(s));
}

int Tween::Kill(const Object& owner) {
    // This and the two functions below use CurrentOrNull, not System(), so cleanup code can call
    // them when no engine is current and gets 0 or false.
    auto* e = Engine::CurrentOrNull();
    return e ? e->System<TweenSystem>().KillAllOf(owner.GetHandle()) : 0;
}

bool Tween::IsTweening(const Object& owner) {
    auto* e = Engine::CurrentOrNull();
    return e && e->System<TweenSystem>().IsTweening(owner.GetHandle());
}

int Tween::ActiveCount() {
    auto* e = Engine::CurrentOrNull();
    return e ? e->System<TweenSystem>().ActiveCount() : 0;
}

}  // namespace eng
