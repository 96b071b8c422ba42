// The per-engine input state behind Input, Screen and Application: one queue of raw events,
// applied in order at the start of the input phase. Besides the state it keeps this frame's
// pointer steps (down, move, up, cancel, leave per pointer, in order, consecutive moves of one
// pointer merged) for the interface's event system, which runs after it in the same phase.
// Limits: main thread only; events queued while the queue is applied wait for the next frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace eng {

enum class PointerStepKind { Down, Move, Up, Cancel, Leave };

struct PointerStep {
    PointerStepKind kind = PointerStepKind::Move;
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    bool fromMouse = true;  // a mouse keeps hovering after its release; a finger does not
};

class InputSystem : public EngineSystem {
public:
    void Attach(Engine& engine) override;

    void Post(InputEvent event);
    size_t Pending() const { return queue_.size(); }
    // Applies the queued events; the input phase calls it.
    void Step();

    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int id) const;
    bool MouseButton(int button) const { return Valid(button) && held_[button]; }
    bool MouseButtonDown(int button) const { return Valid(button) && down_[button]; }
    bool MouseButtonUp(int button) const { return Valid(button) && up_[button]; }
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    glm::vec2 PointerDelta() const { return pointerDelta_; }
    glm::vec2 Scroll() const { return scroll_; }
    const std::string& Text() const { return text_; }
    bool KeyDown(std::string_view name) const;
    bool KeyHeld(std::string_view name) const;
    bool KeyUp(std::string_view name) const;
    const std::vector<PointerStep>& PointerSteps() const { return steps_; }
    bool WarnUnknownAxis(std::string_view name);

    // Screen
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Application
    bool Paused() const { return paused_; }
    void PostPaused(bool paused) { pendingPause_.push_back(paused); }
    int AddPauseListener(Application::PauseListener listener);
    void RemovePauseListener(int id);
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    static std::string KeyName(std::string_view name);  // lower case, the form keys are kept in

private:
    static bool Valid(int button) { return button >= 0 && button < kButtons; }
    void BeginFrame();
    void Apply(const InputEvent& e);
    void PushStep(PointerStepKind kind, int id, glm::vec2 position, glm::vec2 delta, bool fromMouse);
    Touch* FindLiveTouch(int id);
    void DeliverPauses();
    // Platform finger ids to touch ids: the lowest id that no finger and no press holds.
    int FingerTouchId(int64_t finger, bool create);
    void ReleaseFinger(int64_t finger) { fingers_.erase(finger); }

    static constexpr int kButtons = 3;
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<glm::vec2> frameStart_;  // per touch: where it was when the frame began
    bool held_[kButtons] = {}, down_[kButtons] = {}, up_[kButtons] = {};
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 pointerDelta_{0.0f};
    glm::vec2 scroll_{0.0f};
    std::string text_;
    std::unordered_set<std::string> keysDown_, keysHeld_, keysUp_;
    std::vector<PointerStep> steps_;
    std::unordered_set<std::string> unknownAxes_;
    std::map<int64_t, int> fingers_;

    int screenWidth_ = 1080;
    int screenHeight_ = 1920;

    bool paused_ = false;
    bool quitRequested_ = false;
    std::vector<bool> pendingPause_;
    struct Listener {
        int id;
        Application::PauseListener fn;
    };
    std::vector<Listener> pauseListeners_;
    int nextListenerId_ = 1;
};

}  // namespace eng
