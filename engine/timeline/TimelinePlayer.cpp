/*
 * Plays one timeline asset against the scene on a clock of its own. Advance moves time_ on,
 * Evaluate applies the tracks at that time to the bound objects, and FireSignals calls the methods
 * whose times have been reached. Activations and signal handlers can run content code that stops
 * or re-targets this same player, so a jump, stop or asset change bumps generation_, and the
 * stepping code compares it with a saved copy before going on. playing_ is the asset in playback;
 * it can differ from the public Asset field until the next Advance, Play or Resume notices.
 */
#include "engine/timeline/TimelinePlayer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/timeline/TimelineSystem.h"

namespace eng {
namespace {
// Slack in seconds for clock comparisons, so a sum of frame steps that lands a hair short still
// counts as arrived: at 0.99999995 a signal at 1.0 fires.
constexpr double kClockEpsilon = 1e-7;

// The numbers must match the order of the enumerators in the header.
const bool kWrapNames = RegisterEnumNames<TimelineWrap>("TimelineWrap", {{"Hold", 0}, {"Loop", 1}, {"None", 2}});

int64_t FrameNow() { return Engine::Current().GetTime().frameCount; }

// Needs at least one key, sorted by time. Outside the keys the first or last value holds; with
// keys at 1 and 3, time 1.5 blends a quarter of the way.
glm::vec3 SampleKeys(const std::vector<Vec3Key>& keys, double time) {
    auto t = static_cast<float>(time);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The two returns above rule out both ends of the list, so
    // `it` and `it - 1` are both valid.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Vec3Key& k) { return x < k.time; });
    const Vec3Key& b = *it;
    const Vec3Key& a = *(it - 1);
    float span = b.time - a.time;
    return span > 0 ? glm::mix(a.value, b.value, (t - a.time) / span) : b.value;
}
}  // namespace

void TimelinePlayer::Awake() { Engine::Current().System<TimelineSystem>().Add(*this); }

void TimelinePlayer::OnEnable() {
    if (PlayOnAwake && Asset) Play();
}

void TimelinePlayer::OnDisable() { Stop(); }

// ---- controls ----

void TimelinePlayer::Play() {
    if (state_ == PlayState::Playing) return;
    if (!Asset) {
        Log::Error(Str(DebugName(), ": Play with no timeline asset; set Asset first"));
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(Str(DebugName(), ": Play ignored while the player is inactive or disabled"));
        return;
    }
    // Set before the paused branch as well: Advance compares it with the current frame and takes a
    // step of 0 in the frame of the call.
    startedFrame_ = FrameNow();
    // Only a pause on the same asset continues. If Asset was replaced meanwhile, the code falls
    // through to a fresh start.
    if (state_ == PlayState::Paused && playing_ == Asset) {
        state_ = PlayState::Playing;
        return;
    }
    playing_ = Asset;
    state_ = PlayState::Playing;
    warned_.clear();
    // A position left by SetTime or SetAsset beats InitialTime and is used up here, so it affects
    // one start only.
    double start = startAt_.value_or(InitialTime);
    startAt_.reset();
    JumpTo(std::clamp(start, 0.0, playing_->duration));
}

void TimelinePlayer::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void TimelinePlayer::Resume() {
    if (state_ != PlayState::Paused) return;
    if (playing_ != Asset) {
        state_ = PlayState::Stopped;  // the asset was swapped underneath: start it afresh
        Play();
        return;
    }
    state_ = PlayState::Playing;
    startedFrame_ = FrameNow();
}

// The state and generation change before the listeners run, so a listener may call Play to start
// again, and a second Stop returns at once.
void TimelinePlayer::Stop() {
    if (state_ == PlayState::Stopped) return;
    state_ = PlayState::Stopped;
    ++generation_;
    time_ = InitialTime;
    startAt_.reset();
    NotifyStopped();
}

void TimelinePlayer::SetTime(double seconds) {
    double duration = playing_ ? playing_->duration : Duration();
    seconds = std::clamp(seconds, 0.0, duration);
    if (state_ == PlayState::Stopped) {
        startAt_ = seconds;
        time_ = seconds;
        return;
    }
    JumpTo(seconds);
    // Applies the tracks right away, so the scene shows the new time even while paused.
    Evaluate(true);
}

void TimelinePlayer::SetAsset(std::shared_ptr<TimelineAsset> asset) {
    Asset = std::move(asset);
    state_ = PlayState::Stopped;  // a change of asset, not a stop: no notification
    ++generation_;
    playing_.reset();
    // Zero, not InitialTime; if the player is inactive now, the value waits for the next Play.
    startAt_ = 0.0;
    if (!Asset || !IsActiveAndEnabled()) return;
    Play();
}

void TimelinePlayer::Bind(const std::string& track, GameObject* object) {
    for (auto& b : Bindings) {
        // Replaces in place, because Bound looks no further than the first entry with the track's
        // name.
        if (b.Track == track) {
            b.Object = Ref<GameObject>(object);
            return;
        }
    }
    Bindings.push_back({track, Ref<GameObject>(object)});
}

void TimelinePlayer::AddStoppedListener(std::function<void(TimelinePlayer&)> listener) {
    stoppedListeners_.push_back(std::move(listener));
}

void TimelinePlayer::NotifyStopped() {
    // Works on a copy, since a listener may add another one and reallocate the vector during the
    // loop. The new one is first called at the next stop.
    auto listeners = stoppedListeners_;
    for (auto& l : listeners) Engine::GuardOn("timeline stopped listener", *this, [&] { l(*this); });
}

// ---- playback ----

void TimelinePlayer::JumpTo(double time) {
    ++generation_;
    time_ = time;
    // Recounts from the first signal and skips those before the new time. With signals at 1, 2 and
    // 3, a jump to 2 leaves the one at 2 next to fire.
    nextSignal_ = 0;
    if (playing_) {
        const auto& s = playing_->signals;
        while (nextSignal_ < s.size() && s[nextSignal_].time < time - kClockEpsilon) ++nextSignal_;
        animationItem_.assign(playing_->tracks.size(), -1);
    }
}

void TimelinePlayer::Advance(double deltaTime) {
    if (playing_ != Asset) {
        SetAsset(Asset);  // content changed the field directly
        if (state_ != PlayState::Playing) return;
    }
    const auto asset = playing_;  // kept alive while handlers run
    uint64_t generation = generation_;
    const double duration = asset->duration;
    double to = time_ + (startedFrame_ == FrameNow() ? 0.0 : deltaTime);

    // The plain step: the end is still ahead, or Hold already rests on it. In the second case the
    // min below pins the time, so 5.016 on a 5 second asset stays 5.
    if (to < duration - kClockEpsilon || (WrapMode == TimelineWrap::Hold && time_ >= duration - kClockEpsilon)) {
        time_ = std::min(to, duration);
        Evaluate(false);
        if (generation_ == generation) FireSignals(time_, generation);
        return;
    }
    if (WrapMode == TimelineWrap::Loop && duration > kClockEpsilon) {
        // Each pass ends one lap and begins the next. With duration 2 and `to` at 2.2, signals up
        // to 2 fire, then those up to 0.2 of the new lap. The cap bounds the work when a long step
        // meets a tiny duration.
        for (int pass = 0; to >= duration - kClockEpsilon && pass < 1000; ++pass) {
            time_ = duration;
            if (!FireSignals(duration, generation)) return;
            to -= duration;
            JumpTo(0);
            // JumpTo bumped the generation itself; without a fresh copy the wrap would look like a
            // handler's interference.
            generation = generation_;
            if (!FireSignals(std::max(to, 0.0), generation)) return;
        }
        time_ = std::max(to, 0.0);
        Evaluate(false);
        return;
    }
    // Reaching the end shows the last frame and fires the last signals before None stops and
    // rewinds.
    time_ = duration;
    Evaluate(false);
    if (generation_ != generation) return;
    if (!FireSignals(duration, generation)) return;
    if (WrapMode == TimelineWrap::None) Stop();
}

// Returns false when a handler has paused, stopped or re-targeted the player; the caller must then
// leave the time alone.
bool TimelinePlayer::FireSignals(double upTo, uint64_t generation) {
    const auto asset = playing_;
    const auto& signals = asset->signals;
    while (nextSignal_ < signals.size() && signals[nextSignal_].time <= upTo + kClockEpsilon) {
        // The index moves on before the call, so a signal whose handler pauses the player is not
        // fired again on resuming.
        const TimelineSignal& s = signals[nextSignal_++];
        time_ = s.time;
        if (GameObject* receiver = Bound(s.track)) {
            Engine::GuardOn("timeline signal", *this, [&] { SendMessage(*receiver, s.method); });
        }
        if (generation_ != generation || state_ != PlayState::Playing) return false;
    }
    time_ = std::max(time_, upTo);
    return true;
}

void TimelinePlayer::Evaluate(bool jumped) {
    if (!playing_) return;
    const auto asset = playing_;
    const uint64_t generation = generation_;
    const double t = time_;
    const double duration = asset->duration;
    for (size_t i = 0; i < asset->tracks.size(); ++i) {
        const TimelineTrack& track = asset->tracks[i];
        if (track.kind == TrackKind::Signals) continue;
        GameObject* o = Bound(static_cast<int>(i));
        if (!o) continue;
        switch (track.kind) {
            case TrackKind::Activation: {
                bool on = false;
                for (const ActiveRange& r : track.ranges) {
                    // Ranges exclude their end, so one ending at 2 and another starting at 2 do
                    // not overlap. A range that reaches the timeline's end stays on there, or Hold
                    // would switch the object off on the last frame.
                    bool heldAtEnd = r.end >= duration - kClockEpsilon && t >= duration - kClockEpsilon;
                    if (t >= r.start - kClockEpsilon && (t < r.end - kClockEpsilon || heldAtEnd)) on = true;
                }
                if (o->ActiveSelf() != on) o->SetActive(on);
                break;
            }
            case TrackKind::Animation: {
                int index = -1;
                // Picks the last item begun, relying on the order by start: starts 0, 2, 5 at time
                // 3 give index 1, and a time before the first gives -1.
                for (size_t k = 0; k < track.items.size() && track.items[k].start <= t + kClockEpsilon; ++k)
                    index = static_cast<int>(k);
                int& last = animationItem_[i];
                // An item is started once, when the index changes, or the animator would be
                // restarted on every frame.
                if (index == last || (!jumped && index < last)) break;
                last = index;
                if (index < 0) break;
                const AnimationItem& item = track.items[static_cast<size_t>(index)];
                auto* animator = o->GetComponent<Animator>();
                if (!animator) {
                    // The prefix keeps this entry apart from the bare track names that Bound puts
                    // in the same list.
                    std::string key = "animator:" + track.name;
                    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                        warned_.push_back(key);
                        Log::Error(Str(DebugName(), ": track \"", track.name, "\" is bound to ", o->Path(),
                                       ", which has no Animator; bind the animated object"));
                    }
                    break;
                }
                if (item.clip)
                    animator->PlayClip(item.clip, item.loop);
                else if (item.fade > 0)
                    animator->CrossFade(item.state, item.fade);
                else
                    animator->Play(item.state);
                break;
            }
            case TrackKind::Transform:
                if (!track.position.empty()) o->SetLocalPosition(SampleKeys(track.position, t));
                if (!track.rotation.empty()) o->SetLocalEuler(SampleKeys(track.rotation, t));
                break;
            case TrackKind::Signals: break;
        }
        if (generation_ != generation) return;  // an activation stopped or re-targeted the player
    }
}

// Gives null for a missing binding or a dead object, and warns once per track until a fresh start
// clears warned_. Needs playing_ to be set.
GameObject* TimelinePlayer::Bound(int track) {
    const std::string& name = playing_->tracks[static_cast<size_t>(track)].name;
    for (const auto& b : Bindings) {
        if (b.Track == name) {
            if (GameObject* o = b.Object.Get()) return o;
            break;
        }
    }
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Warning(Str(DebugName(), ": timeline \"", playing_->Path(), "\" track \"", name,
                         "\" has no live binding; add it to Bindings"));
    }
    return nullptr;
}

ENG_RECORD_IMPL(TimelineBinding, ENG_FIELDS(Track, Object))
ENG_REFLECT_IMPL(TimelinePlayer, eng::Behaviour, ENG_FIELDS(Asset, PlayOnAwake, InitialTime, WrapMode, Bindings),
                 ENG_METHODS(Play, Pause, Resume, Stop))
}  // namespace eng
