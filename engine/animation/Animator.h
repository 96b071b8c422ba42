// The animator component: runs a controller on the rig below its object. It plays one state at a
// time (cross-fading from the state it left), writes the clip's key poses onto the rig's named parts,
// fires the current state's events as its clock crosses them, and follows integer parameters
// through the controller's transitions. Rules:
// - A state's clock starts in the frame it is entered and runs on game time x Speed (0, 1, 2 used).
// - Parameters set several times in one frame: the last value holds (transitions are evaluated in
//   the animator phase). Hidden or disabled animators keep their parameters but neither advance nor
//   fire events; every activation or enable restarts at the default state.
// - A new controller restarts at its default state with its parameter defaults.
// - Unknown state names (also "") are logged and change nothing.
// - Only the current state fires events: a state change inside an event halts the rest.
// - A transition with an exit time is taken in the step its state's clock reaches it, after that
//   step's events.
// - Headless, it keeps a short record of states, parameters and cross-fades for tests and dumps.
// Blend-shape weights are kept here by index and passed on to the mesh renderer beside the animator.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

struct AnimatorRecord {
    enum class Kind { State, Parameter, CrossFade };
    Kind kind = Kind::State;
    int64_t frame = 0;
    std::string name;   // state or parameter
    int value = 0;      // parameter value
    float seconds = 0;  // cross-fade length
    std::string ToString() const;
};

class Animator : public Behaviour {
public:
    std::shared_ptr<AnimatorController> Controller;
    float Speed = 1.0f;

    void SetController(std::shared_ptr<AnimatorController> controller);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;  // 0 when never set
    // From the state's start, at once.
    void Play(std::string state);
    // The fade lasts `fraction` of the length of the state being left.
    void CrossFade(std::string_view state, float fraction);
    void CrossFadeInSeconds(std::string_view state, float seconds);
    // Plays a clip outside the controller (timeline animation tracks) until the next state change.
    void PlayClip(std::shared_ptr<AnimationClip> clip, bool loop, float fadeSeconds = 0);

    const std::string& CurrentStateName() const { return current_.name; }
    const std::string& CurrentCaption() const { return current_.caption; }
    float CurrentStateTime() const { return static_cast<float>(current_.time); }
    bool IsInTransition() const { return fading_; }

    void SetBlendShapeWeight(int index, float weight);
    float BlendShapeWeight(int index) const;
    const std::vector<float>& BlendShapeWeights() const { return blendShapes_; }

    const std::deque<AnimatorRecord>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

    void Awake() override;
    void OnEnable() override;
    // One animator step: transitions, clock, events, pose. Called by AnimatorSystem.
    void Advance(double deltaTime);

    static constexpr size_t kHistoryLimit = 512;
    static constexpr int kMaxBlendShapes = 1024;

    ENG_REFLECT(Animator)

private:
    struct Playing {
        int state = -1;  // -1: none, or a clip played outside the controller
        std::string name, caption;
        std::shared_ptr<AnimationClip> clip;
        float length = 0;
        bool loop = false;
        double time = 0;
        double played = 0;  // time in the state, loops not wrapped (exit times)
        int64_t enteredFrame = -1;
        int binding = -1;  // index into bindings_
    };
    struct Part {
        std::string name;
        Ref<GameObject> object;
        PartPose rest;
    };
    struct FrozenPose {
        int part;
        uint8_t channels;
        PartPose pose;
    };

    void Restart();
    void Enter(Playing next, float fadeSeconds);
    Playing FromState(int index) const;
    int FindStateLogged(std::string_view state, const char* what);
    // Takes the first transition that holds; with `exitOnly`, only those with an exit time.
    void EvaluateTransitions(bool exitOnly = false);
    void FireEvents(double from, double to);
    void ApplyPose();
    int BindingFor(const std::shared_ptr<AnimationClip>& clip);
    int FindPart(const std::string& name);
    double SampleTime(const Playing& p) const;
    void Record(AnimatorRecord::Kind kind, std::string name, int value = 0, float seconds = 0);

    std::shared_ptr<AnimatorController> running_;
    std::vector<std::pair<std::string, int>> parameters_;
    Playing current_;
    Playing source_;  // the state faded out of, while it still plays
    bool fading_ = false;
    bool sourceLive_ = false;
    std::vector<FrozenPose> frozen_;  // the source when a fade was cut by another
    double fadeLength_ = 0;
    double fadeElapsed_ = 0;
    bool includeStartEvents_ = false;
    uint64_t stateSerial_ = 0;

    std::vector<Part> parts_;
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::vector<int>>> bindings_;  // clip -> part per track
    std::vector<int> sourceTrackOfPart_;
    std::vector<uint32_t> partStamp_;
    uint32_t stamp_ = 0;

    std::vector<float> blendShapes_;
    std::deque<AnimatorRecord> history_;
};

}  // namespace eng
