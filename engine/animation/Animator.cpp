/*
 * Plays one state at a time on the rig and blends it with what it replaces. Each way of changing
 * state ends in Enter, which sets up the fade source, resets the clock and bumps stateSerial_, so
 * that code running event handlers can tell that the state changed under it. Advance is the
 * per-frame step, and its order matters: transitions, clock and fade, events, exit-time
 * transitions, then the pose. Clips reach objects through two tables: bindings_ maps each track of
 * a clip to an index in parts_, and parts_ holds the object and its rest pose.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/fx/MeshRenderer.h"

namespace eng {
namespace {
// Slack for comparing clock values, so that rounding in summed steps does not delay an exit time,
// a fade's end or an event by a frame.
constexpr double kClockEpsilon = 1e-7;
constexpr uint8_t kPosition = 1, kRotation = 2, kScale = 4;

// The mask tells WritePose which channels to set; channels no clip keys stay free for other code
// to move.
uint8_t Channels(const ClipTrack& t) {
    return static_cast<uint8_t>((t.position.empty() ? 0 : kPosition) | (t.rotation.empty() ? 0 : kRotation) |
                                (t.scale.empty() ? 0 : kScale));
}

// Without an engine the frame counts as 0.
int64_t FrameNow() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetTime().frameCount : 0;
}

PartPose Blend(const PartPose& a, const PartPose& b, float w) {
    return {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w), glm::mix(a.scale, b.scale, w)};
}

PartPose ReadPose(const GameObject& o) { return {o.LocalPosition(), o.LocalRotation(), o.LocalScale()}; }

void WritePose(GameObject& o, const PartPose& p, uint8_t channels) {
    if (channels & kPosition) o.SetLocalPosition(p.position);
    if (channels & kRotation) o.SetLocalRotation(p.rotation);
    if (channels & kScale) o.SetLocalScale(p.scale);
}

// Direct children are checked before any deeper level, so a direct child wins over a grandchild of
// the same name. Below that the search goes branch by branch, and `root` itself is never matched.
GameObject* FindDescendant(GameObject& root, const std::string& name) {
    for (const auto& c : root.Children()) {
        if (c->Name() == name) return c.get();
    }
    for (const auto& c : root.Children()) {
        if (GameObject* found = FindDescendant(*c, name)) return found;
    }
    return nullptr;
}
}  // namespace

std::string AnimatorRecord::ToString() const {
    switch (kind) {
        case Kind::State: return "state " + name;
        case Kind::Parameter: return Str(name, " = ", value);
        case Kind::CrossFade: return Str("cross-fade to ", name, " in ", seconds, " s");
    }
    return name;
}

// ---- lifecycle ----

void Animator::Awake() { Engine::Current().System<AnimatorSystem>().Add(*this); }

void Animator::OnEnable() { Restart(); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    Controller = std::move(controller);
    Restart();
}

// Parameters go back to their defaults only when the controller has changed, so disabling and
// enabling keeps their values. parts_ is kept in both cases: its rest poses were read when each
// part was first looked up, and reading them again could pick up an animated pose.
void Animator::Restart() {
    if (running_ != Controller) {
        running_ = Controller;
        parameters_.clear();
        if (running_) parameters_ = running_->parameters;
        bindings_.clear();
    }
    // The fade must go too, because its source refers to bindings_ by index and those may just
    // have been cleared.
    fading_ = false;
    sourceLive_ = false;
    frozen_.clear();
    if (!running_) {
        current_ = Playing{};
        return;
    }
    Enter(FromState(running_->defaultState), 0);
}

// ---- parameters and states ----

void Animator::SetInteger(std::string_view name, int value) {
    Record(AnimatorRecord::Kind::Parameter, std::string(name), value);
    for (auto& [p, v] : parameters_) {
        if (p == name) {
            v = value;
            return;
        }
    }
    // A name the controller does not declare is added, so it can still be set and read back.
    parameters_.emplace_back(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    for (const auto& [p, v] : parameters_) {
        if (p == name) return v;
    }
    return 0;
}

int Animator::FindStateLogged(std::string_view state, const char* what) {
    if (!Controller) {
        Log::Error(Str(DebugName(), ": ", what, "(\"", state, "\") with no controller; assign a controller first"));
        return -1;
    }
    // Controller is a public field and may have been replaced without SetController. Restarting
    // first makes the name lookup, and the index returned, belong to the new controller.
    if (Controller != running_) Restart();
    int index = running_->FindState(state);
    if (index < 0) {
        Log::Error(Str(DebugName(), ": ", what, "(\"", state, "\"): controller \"", running_->Path(),
                       "\" has no such state; the animator keeps playing \"", current_.name, "\""));
    }
    return index;
}

// Fills in what the controller knows about the state; the clocks, the entry frame and the binding
// are left to Enter. `index` must be valid.
Animator::Playing Animator::FromState(int index) const {
    const AnimatorState& s = running_->states[static_cast<size_t>(index)];
    Playing p;
    p.state = index;
    p.name = s.name;
    p.caption = s.caption;
    p.clip = s.clip;
    p.length = s.length;
    p.loop = s.loop;
    return p;
}

// Naming the current state starts it again from 0, whereas a transition skips a state that is
// already playing.
void Animator::Play(std::string state) {
    int index = FindStateLogged(state, "Play");
    if (index < 0) return;
    fading_ = false;
    frozen_.clear();
    Enter(FromState(index), 0);
}

void Animator::CrossFade(std::string_view state, float fraction) {
    int index = FindStateLogged(state, "CrossFade");
    if (index < 0) return;
    // This must be read before Enter replaces current_. Leaving a 2 s state with fraction 0.25
    // fades for 0.5 s; a negative fraction becomes 0, which is a cut.
    float seconds = std::max(0.0f, fraction) * current_.length;
    Record(AnimatorRecord::Kind::CrossFade, std::string(state), 0, seconds);
    Enter(FromState(index), seconds);
}

void Animator::CrossFadeInSeconds(std::string_view state, float seconds) {
    int index = FindStateLogged(state, "CrossFadeInSeconds");
    if (index < 0) return;
    seconds = std::max(0.0f, seconds);
    Record(AnimatorRecord::Kind::CrossFade, std::string(state), 0, seconds);
    Enter(FromState(index), seconds);
}

void Animator::PlayClip(std::shared_ptr<AnimationClip> clip, bool loop, float fadeSeconds) {
    if (!clip) {
        Log::Error(Str(DebugName(), ": PlayClip with no clip"));
        return;
    }
    // `state` stays -1, so transitions from a particular state do not apply while the clip plays,
    // but those with a negative `from` can still end it.
    Playing p;
    // The name must not be empty, because Enter takes an empty name to mean that nothing is
    // playing and would skip a later fade.
    p.name = clip->Path().empty() ? "clip" : clip->Path();
    p.clip = clip;
    p.length = clip->Length();
    p.loop = loop;
    if (fadeSeconds > 0) Record(AnimatorRecord::Kind::CrossFade, p.name, 0, fadeSeconds);
    Enter(std::move(p), std::max(0.0f, fadeSeconds));
}

// Makes `next` the current state. The outgoing state becomes a live source that keeps playing, or
// a list of still poses if a fade was already running; without a fade it is dropped at once.
void Animator::Enter(Playing next, float fadeSeconds) {
    if (fadeSeconds > 0 && !current_.name.empty()) {
        if (fading_) {
            // Cut a fade short: the pose it had reached becomes a still source.
            std::vector<FrozenPose> still;
            // Reads the transforms as they stand on the objects, which hold the blended result of
            // the last step, instead of sampling the clip again.
            auto freeze = [&](const Playing& p) {
                if (p.binding < 0) return;
                const auto& parts = bindings_[static_cast<size_t>(p.binding)].second;
                for (size_t k = 0; k < parts.size(); ++k) {
                    if (parts[k] < 0) continue;
                    GameObject* o = parts_[static_cast<size_t>(parts[k])].object.Get();
                    if (o) still.push_back({parts[k], Channels(p.clip->Tracks()[k]), ReadPose(*o)});
                }
            };
            // The current state's parts go in first because sourcePose stops at the first entry
            // for a part, so these win over entries for the same part from the older source.
            freeze(current_);
            if (sourceLive_)
                freeze(source_);
            else
                still.insert(still.end(), frozen_.begin(), frozen_.end());
            // Replaced only now, since the branch above may still copy from the old list.
            frozen_ = std::move(still);
            sourceLive_ = false;
        } else {
            source_ = std::move(current_);
            sourceLive_ = true;
        }
        fading_ = true;
        fadeLength_ = fadeSeconds;
        fadeElapsed_ = 0;
    } else {
        fading_ = false;
        sourceLive_ = false;
        frozen_.clear();
    }
    current_ = std::move(next);
    current_.time = 0;
    current_.played = 0;
    // Advance compares this with the present frame and takes a zero step if they match, so a new
    // state shows its first pose before its clock moves.
    current_.enteredFrame = FrameNow();
    // The first use of a clip looks up its parts here and may read their rest poses, before this
    // clip has written to them.
    current_.binding = current_.clip ? BindingFor(current_.clip) : -1;
    // Lets events at time 0 fire; otherwise a range leaves out its own start.
    includeStartEvents_ = true;
    ++stateSerial_;
    Record(AnimatorRecord::Kind::State, current_.name);
}

// The list order is the priority: the first transition that holds is taken and the rest wait for a
// later call. Advance calls this before the clock moves, and again with `exitOnly` after the
// events.
void Animator::EvaluateTransitions(bool exitOnly) {
    if (!running_) return;
    for (const AnimatorTransition& t : running_->transitions) {
        if (exitOnly && t.exitTime < 0) continue;
        if (t.to == current_.state) continue;  // never re-enters the state it is in
        if (t.from >= 0 && t.from != current_.state) continue;
        // Exit times are multiples of the state's length, measured on the clock that does not
        // wrap: 2.5 on a looping 2 s state is reached after 5 s.
        if (t.exitTime >= 0 && current_.played < t.exitTime * current_.length - kClockEpsilon) continue;
        // A parameter that was never set reads as 0, so a condition of equals 0 holds for it.
        if (t.hasCondition && GetInteger(t.parameter) != t.equals) continue;
        // The fade is a share of the state being left, so it is worked out before Enter changes
        // current_. A length of 0 gives a cut.
        float seconds = t.fade * current_.length;
        if (seconds > 0)
            Record(AnimatorRecord::Kind::CrossFade, running_->states[static_cast<size_t>(t.to)].name, 0, seconds);
        Enter(FromState(t.to), seconds);
        return;
    }
}

// ---- the step ----

void Animator::Advance(double deltaTime) {
    if (Controller != running_) Restart();
    EvaluateTransitions();
    double step = current_.enteredFrame == FrameNow() ? 0.0 : deltaTime * Speed;
    // A negative Speed holds the clock still; states do not play backwards.
    if (step < 0) step = 0;
    double from = current_.time;
    double to = from + step;
    if (fading_) {
        // The source and the fade run on the same scaled step as the state, so a Speed of 0 also
        // holds a fade where it is.
        if (sourceLive_) source_.time += step;
        fadeElapsed_ += step;
        // Ending the fade before ApplyPose means the step that completes it already shows the new
        // state alone.
        if (fadeElapsed_ >= fadeLength_ - kClockEpsilon) {
            fading_ = false;
            sourceLive_ = false;
            frozen_.clear();
            source_ = Playing{};
        }
    }
    // Only the stored time wraps; FireEvents gets the unwrapped `to`, so that it can see that the
    // loop's end was crossed.
    current_.time = current_.loop && current_.length > 0 ? std::fmod(to, static_cast<double>(current_.length)) : to;
    current_.played += step;
    const uint64_t serial = stateSerial_;
    FireEvents(from, to);
    // If a handler changed the state, the new one must not be tested for its exit in this step. A
    // state entered here is posed at time 0 now, and its start events fire in the next step.
    if (stateSerial_ == serial && IsActiveAndEnabled()) EvaluateTransitions(true);
    // Checked again because a handler or the events before it may have disabled the animator.
    if (IsActiveAndEnabled()) ApplyPose();
}

void Animator::FireEvents(double from, double to) {
    if (!current_.clip || current_.clip->Events().empty()) return;
    const uint64_t serial = stateSerial_;
    const auto clip = current_.clip;  // kept alive while handlers run
    const double length = current_.length;
    bool includeStart = includeStartEvents_;
    // Used up by the first call that has events to look at, so later steps do not fire the start
    // events again.
    includeStartEvents_ = false;
    // Fires the events in (a, b], or [a, b] at a state's or a loop's start; false once halted.
    auto fireRange = [&](double a, double b, bool withStart) {
        for (const ClipEvent& e : clip->Events()) {
            // Leaving out the start and including the end makes an event at a step's boundary fire
            // once: a step ending at 0.5 fires it, and the next one starts just after.
            bool inside = (e.time > a + kClockEpsilon || (withStart && e.time >= a - kClockEpsilon)) &&
                          e.time <= b + kClockEpsilon;
            if (!inside) continue;
            Engine::GuardOn("animation event", *this, [&] { SendMessage(Owner(), e.method, e.arg); });
            // A handler may change the state, disable the animator or destroy it; any of these
            // drops the remaining events, including those of further loops.
            if (stateSerial_ != serial || !IsActiveAndEnabled() || IsDestroying()) return false;
        }
        return true;
    };
    if (!current_.loop || length <= 0) {
        // A state that does not loop fires nothing beyond its length. With length 1 and `from`
        // already at 1.2, the end is 1 and the range is skipped.
        double end = length > 0 ? std::min(to, length) : to;
        if (end >= from) fireRange(from, end, includeStart);
        return;
    }
    double a = from;
    double b = to;
    bool withStart = includeStart;
    // Each pass finishes one loop. With length 1, from 0.9 to 2.3, the ranges are (0.9, 1], [0, 1]
    // and, after the loop, [0, 0.3]. The guard bounds the work when a long step meets a very short
    // clip.
    for (int guard = 0; b > length + kClockEpsilon && guard < 1000; ++guard) {
        if (!fireRange(a, length, withStart)) return;
        a = 0;
        b -= length;
        withStart = true;
    }
    fireRange(a, b, withStart);
}

double Animator::SampleTime(const Playing& p) const {
    if (p.length <= 0) return 0;
    if (p.loop) return std::fmod(p.time, static_cast<double>(p.length));  // a faded-out loop keeps looping
    // Past its end a state holds its last pose: length 2 at time 5 samples at 2.
    return std::min(p.time, static_cast<double>(p.length));
}

// Works in two passes: first the parts the current clip moves, blended with the source during a
// fade, then the parts that only the source moves.
void Animator::ApplyPose() {
    if (current_.binding < 0 && !fading_) return;
    // A part whose stamp equals this number was handled in this call, which saves clearing
    // partStamp_ each time.
    ++stamp_;
    partStamp_.resize(parts_.size(), 0);
    // Weight 0 is the source's pose and 1 the new state's; 0.1 s into a 0.4 s fade gives 0.25.
    const float w =
        fading_ && fadeLength_ > 0 ? static_cast<float>(std::clamp(fadeElapsed_ / fadeLength_, 0.0, 1.0)) : 1.0f;

    // Where the source has each part, while fading from a playing state.
    const std::vector<int>* sourceParts = nullptr;
    if (fading_ && sourceLive_ && source_.binding >= 0) {
        sourceParts = &bindings_[static_cast<size_t>(source_.binding)].second;
        // Turns the track-to-part list round, so sourcePose can find a part's track without
        // searching.
        sourceTrackOfPart_.assign(parts_.size(), -1);
        for (size_t k = 0; k < sourceParts->size(); ++k) {
            if ((*sourceParts)[k] >= 0)
                sourceTrackOfPart_[static_cast<size_t>((*sourceParts)[k])] = static_cast<int>(k);
        }
    }
    auto sourcePose = [&](int part, PartPose& pose, uint8_t& channels) {
        // Starting from rest gives a usable value for channels the source does not key. `channels`
        // is only added to, so the caller's own channels stay set.
        pose = parts_[static_cast<size_t>(part)].rest;
        if (sourceParts) {
            int k = sourceTrackOfPart_[static_cast<size_t>(part)];
            if (k >= 0) {
                const ClipTrack& t = source_.clip->Tracks()[static_cast<size_t>(k)];
                source_.clip->Sample(t, static_cast<float>(SampleTime(source_)), pose);
                channels |= Channels(t);
            }
        } else {
            for (const FrozenPose& f : frozen_) {
                if (f.part == part) {
                    pose = f.pose;
                    channels |= f.channels;
                    break;
                }
            }
        }
    };

    if (current_.binding >= 0) {
        const auto& parts = bindings_[static_cast<size_t>(current_.binding)].second;
        const float t = static_cast<float>(SampleTime(current_));
        for (size_t k = 0; k < parts.size(); ++k) {
            int pi = parts[k];
            if (pi < 0) continue;
            GameObject* o = parts_[static_cast<size_t>(pi)].object.Get();
            if (!o) continue;
            const ClipTrack& track = current_.clip->Tracks()[k];
            // Also starts from rest, so a channel that only the source keys fades towards rest
            // instead of jumping when the source goes.
            PartPose pose = parts_[static_cast<size_t>(pi)].rest;
            current_.clip->Sample(track, t, pose);
            uint8_t channels = Channels(track);
            if (fading_) {
                PartPose from;
                sourcePose(pi, from, channels);
                pose = Blend(from, pose, w);
            }
            WritePose(*o, pose, channels);
            partStamp_[static_cast<size_t>(pi)] = stamp_;
        }
    }
    if (!fading_) return;
    // Parts only the source moves ease back to their rest pose.
    auto easeBack = [&](int pi) {
        // Skips parts the first pass wrote and parts listed twice, which would otherwise be eased
        // over the new state's pose.
        if (partStamp_[static_cast<size_t>(pi)] == stamp_) return;
        partStamp_[static_cast<size_t>(pi)] = stamp_;
        GameObject* o = parts_[static_cast<size_t>(pi)].object.Get();
        if (!o) return;
        PartPose from;
        uint8_t channels = 0;
        sourcePose(pi, from, channels);
        WritePose(*o, Blend(from, parts_[static_cast<size_t>(pi)].rest, w), channels);
    };
    // A live source without a clip takes the else branch, where frozen_ is empty, so nothing
    // moves.
    if (sourceParts) {
        for (int pi : *sourceParts) {
            if (pi >= 0) easeBack(pi);
        }
    } else {
        for (const FrozenPose& f : frozen_) easeBack(f.part);
    }
}

// ---- rig parts ----

int Animator::BindingFor(const std::shared_ptr<AnimationClip>& clip) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].first == clip) return static_cast<int>(i);
    }
    std::vector<int> parts;
    // Missing parts are kept as -1 so that entry k still belongs to track k.
    for (const ClipTrack& t : clip->Tracks()) parts.push_back(FindPart(t.part));
    bindings_.emplace_back(clip, std::move(parts));
    return static_cast<int>(bindings_.size() - 1);
}

// Each name is searched for once, and a failed search is stored too, so its warning is logged a
// single time. A child added later under that name is not picked up.
int Animator::FindPart(const std::string& name) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) return parts_[i].object ? static_cast<int>(i) : -1;
    }
    GameObject* o = name.find('/') != std::string::npos ? Owner().Find(name) : FindDescendant(Owner(), name);
    Part part;
    part.name = name;
    if (o) {
        part.object = Ref<GameObject>(o);
        // The rest pose is whatever the part has at this first lookup, and fades use it from then
        // on.
        part.rest = ReadPose(*o);
    } else {
        Log::Warning(Str(DebugName(), ": the clip animates a part \"", name, "\" that is not below ", Owner().Path(),
                         "; name a child of the animated object"));
    }
    parts_.push_back(std::move(part));
    return o ? static_cast<int>(parts_.size() - 1) : -1;
}

// ---- blend shapes and the record ----

void Animator::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= kMaxBlendShapes || !std::isfinite(weight)) {
        Log::Error(Str(DebugName(), ": blend shape ", index, " weight ", weight, " ignored (index 0..",
                       kMaxBlendShapes - 1, ", a finite weight)"));
        return;
    }
    // Weights between the old end and `index` become 0: setting shape 3 first makes four entries.
    if (static_cast<size_t>(index) >= blendShapes_.size()) blendShapes_.resize(static_cast<size_t>(index) + 1, 0.0f);
    blendShapes_[static_cast<size_t>(index)] = weight;
    // The mesh beside the animator draws the weight, when it has that shape.
    if (auto* mesh = Owner().GetComponent<MeshRenderer>(); mesh && index < mesh->BlendShapeCount())
        mesh->SetBlendShapeWeight(index, weight);
}

float Animator::BlendShapeWeight(int index) const {
    // An index that was never set, or is out of range, reads as 0 without a log line.
    if (index < 0 || static_cast<size_t>(index) >= blendShapes_.size()) return 0.0f;
    return blendShapes_[static_cast<size_t>(index)];
}

void Animator::Record(AnimatorRecord::Kind kind, std::string name, int value, float seconds) {
    history_.push_back({kind, FrameNow(), std::move(name), value, seconds});
    // The oldest entry goes first, so the record keeps the latest kHistoryLimit entries.
    if (history_.size() > kHistoryLimit) history_.pop_front();
}

ENG_REFLECT_IMPL(Animator, eng::Behaviour, ENG_FIELDS(Controller, Speed), ENG_METHODS(Play))
}  // namespace eng
