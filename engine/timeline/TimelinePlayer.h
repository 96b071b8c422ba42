// The timeline player component: plays a timeline asset on game time, with its tracks bound by name
// to scene objects (Bindings, set by content). Rules:
// - Play starts from the initial time when stopped, continues when paused, and does nothing while
//   playing. Pause keeps the time; Stop rewinds to the initial time and emits nothing more. Play on
//   activation (PlayOnAwake) plays whenever the object becomes active in the scene; deactivating
//   the object or disabling the player stops it.
// - The clock starts in the frame Play is called; at the end, Hold stays on the last frame
//   (still playing), Loop wraps, None stops.
// - A signal fires once when its time is crossed while playing, never while paused or stopped;
//   several in one update fire in time order. When a handler pauses, stops or re-targets its own
//   player, the rest of that update is not fired and the time stays at that signal; the later
//   signals fire once playback resumes and crosses them.
// - SetTime jumps without firing the signals in between; while stopped, the next Play starts there.
// Limits: an animation track starts states on the animator, which then runs on its own clock
// (pausing the timeline does not freeze it); transform keys drive the local transform.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/TimelineAsset.h"

namespace eng {

enum class TimelineWrap { Hold, Loop, None };
enum class PlayState { Stopped, Playing, Paused };

struct TimelineBinding {
    std::string Track;
    Ref<GameObject> Object;
    ENG_RECORD(TimelineBinding)
};

class TimelinePlayer : public Behaviour {
public:
    std::shared_ptr<TimelineAsset> Asset;
    bool PlayOnAwake = true;
    float InitialTime = 0.0f;
    TimelineWrap WrapMode = TimelineWrap::Hold;
    std::vector<TimelineBinding> Bindings;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    void SetTime(double seconds);
    // Switches to `asset` and plays it from its start.
    void SetAsset(std::shared_ptr<TimelineAsset> asset);
    void Bind(const std::string& track, GameObject* object);
    // Called whenever the player stops (Stop, the end with wrap None, deactivation).
    void AddStoppedListener(std::function<void(TimelinePlayer&)> listener);

    PlayState State() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }
    double CurrentTime() const { return time_; }
    double Duration() const { return Asset ? Asset->duration : 0.0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // One timeline step: called by TimelineSystem.
    void Advance(double deltaTime);

    ENG_REFLECT(TimelinePlayer)

private:
    GameObject* Bound(int track);
    void JumpTo(double time);
    bool FireSignals(double upTo, uint64_t generation);
    void Evaluate(bool jumped);
    void NotifyStopped();

    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    int64_t startedFrame_ = -1;
    std::optional<double> startAt_;  // where the next Play from stopped begins, when not the initial time
    size_t nextSignal_ = 0;          // the first signal not yet fired on this pass
    uint64_t generation_ = 0;        // bumped by every jump, stop and asset change
    std::shared_ptr<TimelineAsset> playing_;
    std::vector<int> animationItem_;  // per track: the item last started
    std::vector<std::string> warned_;
    std::vector<std::function<void(TimelinePlayer&)>> stoppedListeners_;
};

}  // namespace eng
