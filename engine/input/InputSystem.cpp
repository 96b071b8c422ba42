// Applying raw input events to the frame's state.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace eng {

// The hook captures this, so the system has to stay alive for as long as the engine can run its
// input phase.
void InputSystem::Attach(Engine& engine) {
    screenWidth_ = Screen::kDefaultWidth;
    screenHeight_ = Screen::kDefaultHeight;
    engine.AddHook(Phase::Input, "input", [this] { Step(); });
}

// Only queues the event. Touches, buttons and keys stay as they are until Step takes the queue, so
// code that posts and then reads in the same frame still sees the old state.
void InputSystem::Post(InputEvent event) { queue_.push_back(std::move(event)); }

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes of a UTF-8 name can be where char is signed.
std::string InputSystem::KeyName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool InputSystem::KeyDown(std::string_view name) const { return keysDown_.count(KeyName(name)) > 0; }
bool InputSystem::KeyHeld(std::string_view name) const { return keysHeld_.count(KeyName(name)) > 0; }
bool InputSystem::KeyUp(std::string_view name) const { return keysUp_.count(KeyName(name)) > 0; }

// True only the first time a name is seen, which lets the caller log it once. The name is kept as
// given, so spellings that differ in case count separately.
bool InputSystem::WarnUnknownAxis(std::string_view name) { return unknownAxes_.insert(std::string(name)).second; }

// Also finds touches that ended or were cancelled this frame, unlike FindLiveTouch; they stay
// listed until the next BeginFrame.
const Touch* InputSystem::FindTouch(int id) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == id) return &t;
    }
    return nullptr;
}

Touch* InputSystem::FindLiveTouch(int id) {
    for (Touch& t : touches_) {
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) return &t;
    }
    return nullptr;
}

// Only a press creates a mapping; a move or release of an unknown finger gets -1 and Apply drops
// it. With the mouse button held as touch 0, the first finger gets 1. If fingers hold 0 and 1 and
// the first lifts, the next finger takes 0 while the other keeps 1.
int InputSystem::FingerTouchId(int64_t finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    for (int id = 0;; ++id) {
        bool taken = FindLiveTouch(id) != nullptr;
        for (auto& [f, used] : fingers_) taken = taken || used == id;
        if (!taken) {
            fingers_[finger] = id;
            return id;
        }
    }
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error(
            Str("Screen: refused the size ", width, "x", height, "; a screen needs a positive width and height"));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

// Ids count up and are not handed out again, so removing with a stale id cannot hit a newer
// listener.
int InputSystem::AddPauseListener(Application::PauseListener listener) {
    int id = nextListenerId_++;
    pauseListeners_.push_back({id, std::move(listener)});
    return id;
}

void InputSystem::RemovePauseListener(int id) {
    std::erase_if(pauseListeners_, [id](const Listener& l) { return l.id == id; });
}

void InputSystem::DeliverPauses() {
    // Taking the whole list first means a pause or resume posted by a listener waits for the next
    // Step instead of changing the list being walked.
    std::vector<bool> pending;
    pending.swap(pendingPause_);
    for (bool paused : pending) {
        // Repeats are dropped. From the running state, the list true, true, false calls the
        // listeners twice: once to pause, once to resume.
        if (paused == paused_) continue;
        paused_ = paused;
        // The ids are a snapshot, so a listener added during the calls does not hear about this
        // change.
        std::vector<int> ids;
        for (const Listener& l : pauseListeners_) ids.push_back(l.id);
        for (int id : ids) {
            // A listener may remove another; look each one up again before calling it.
            auto it = std::find_if(pauseListeners_.begin(), pauseListeners_.end(),
                                   [id](const Listener& l) { return l.id == id; });
            if (it == pauseListeners_.end()) continue;
            // Called through a copy, because a listener that removes itself would otherwise
            // destroy the function while it is running.
            Application::PauseListener fn = it->fn;
            Engine::Guard(paused ? "application pause listener" : "application resume listener", "Application",
                          [&] { fn(paused); });
        }
    }
}

// Clears what lasts one frame; held_, keysHeld_ and pointerPosition_ carry over. A touch that
// ended in the previous Step was readable for that whole frame and is dropped here. touches_ and
// frameStart_ are parallel arrays, so each removal must use the same index in both.
void InputSystem::BeginFrame() {
    for (size_t i = 0; i < touches_.size();) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Cancelled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            frameStart_.erase(frameStart_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            frameStart_[i] = touches_[i].position;
            touches_[i].phase = TouchPhase::Stationary;  // Moved or Stationary once the events are in
            ++i;
        }
    }
    for (int b = 0; b < kButtons; ++b) down_[b] = up_[b] = false;
    pointerDelta_ = glm::vec2(0.0f);
    scroll_ = glm::vec2(0.0f);
    text_.clear();
    keysDown_.clear();
    keysUp_.clear();
    steps_.clear();
}

// Only the newest step is a candidate for merging, so a move of another pointer or a press in
// between starts a new step and the order is kept. Moves of (3, 0) and (2, 1) in a row become one
// step with delta (5, 1) at the later position.
void InputSystem::PushStep(PointerStepKind kind, int id, glm::vec2 position, glm::vec2 delta, bool fromMouse) {
    if (kind == PointerStepKind::Move && !steps_.empty()) {
        PointerStep& last = steps_.back();
        if (last.kind == PointerStepKind::Move && last.id == id) {
            last.position = position;
            last.delta += delta;
            return;
        }
    }
    steps_.push_back({kind, id, position, delta, fromMouse});
}

// Changes the state for one event and records the matching pointer steps. It works on a copy
// because a finger event gets its touch id only here.
void InputSystem::Apply(const InputEvent& raw) {
    InputEvent e = raw;
    if (e.finger) {
        e.id = FingerTouchId(*e.finger, e.kind == InputEventKind::PointerDown);
        if (e.id < 0) return;
        // The id is already in e.id, so the mapping can go before the touch is ended below. The
        // touch itself blocks the id until its phase changes.
        if (e.kind == InputEventKind::PointerUp || e.kind == InputEventKind::PointerCancel) ReleaseFinger(*e.finger);
    }
    switch (e.kind) {
        case InputEventKind::PointerDown: {
            if (FindLiveTouch(e.id)) {
                Log::Warning(
                    Str("Input: pointer ", e.id, " went down while already down; the second press is ignored"));
                return;
            }
            // A touch that ended earlier this frame makes way for the new press on the same id.
            for (size_t i = 0; i < touches_.size(); ++i) {
                if (touches_[i].fingerId == e.id) {
                    touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
                    frameStart_.erase(frameStart_.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
            // Appending keeps touches_ in the order the touches began, and a reused id moves to
            // the end. up_[0] from an earlier release this frame is left set, so both the release
            // and the new press are reported.
            touches_.push_back({e.id, e.position, glm::vec2(0.0f), TouchPhase::Began});
            frameStart_.push_back(e.position);
            if (e.id == 0) {
                down_[0] = held_[0] = true;
                pointerPosition_ = e.position;
            }
            PushStep(PointerStepKind::Down, e.id, e.position, glm::vec2(0.0f), e.fromMouse);
            return;
        }
        case InputEventKind::PointerMove: {
            Touch* t = FindLiveTouch(e.id);
            glm::vec2 from;
            if (t) {
                from = t->position;
                t->position = e.position;
            } else if (e.id == 0) {
                from = pointerPosition_;  // the mouse hovering
            } else {
                return;  // a finger that is not down has no position
            }
            // The delta is taken per event, so pointerDelta_ adds up the movement of the whole
            // frame, whether touch 0 is pressed or hovering.
            glm::vec2 delta = e.position - from;
            if (e.id == 0) {
                pointerPosition_ = e.position;
                pointerDelta_ += delta;
            }
            PushStep(PointerStepKind::Move, e.id, e.position, delta, e.fromMouse);
            return;
        }
        case InputEventKind::PointerUp:
        case InputEventKind::PointerCancel: {
            bool cancel = e.kind == InputEventKind::PointerCancel;
            Touch* t = FindLiveTouch(e.id);
            if (!t) {
                Log::Warning(
                    Str("Input: pointer ", e.id, cancel ? " was cancelled" : " went up", " while not down; ignored"));
                return;
            }
            // A cancel ends the touch where it last was; the position in the event is not used.
            glm::vec2 at = cancel ? t->position : e.position;
            // A release away from the last position is first recorded as a move. A touch at (10,
            // 10) released at (14, 10) gives a Move with delta (4, 0), then an Up at (14, 10) with
            // no delta.
            if (at != t->position) {
                glm::vec2 delta = at - t->position;
                t->position = at;
                if (e.id == 0) pointerDelta_ += delta;
                PushStep(PointerStepKind::Move, e.id, at, delta, e.fromMouse);
            }
            t->phase = cancel ? TouchPhase::Cancelled : TouchPhase::Ended;
            if (e.id == 0) {
                // A cancel also counts as button 0 going up; only the touch phase and the Cancel
                // step tell it from a release.
                up_[0] = true;
                held_[0] = false;
                pointerPosition_ = at;
            }
            PushStep(cancel ? PointerStepKind::Cancel : PointerStepKind::Up, e.id, at, glm::vec2(0.0f), e.fromMouse);
            return;
        }
        case InputEventKind::PointerLeave:
            // Leaving the window during a press gives no step, so a drag can go on outside it.
            if (!FindLiveTouch(0)) PushStep(PointerStepKind::Leave, 0, pointerPosition_, glm::vec2(0.0f), true);
            return;
        case InputEventKind::MouseButtonDown:
        case InputEventKind::MouseButtonUp: {
            if (e.id <= 0 || e.id >= kButtons) return;  // the left button is touch 0
            bool isDown = e.kind == InputEventKind::MouseButtonDown;
            if (isDown)
                down_[e.id] = held_[e.id] = true;
            else {
                up_[e.id] = true;
                held_[e.id] = false;
            }
            return;
        }
        case InputEventKind::Scroll: scroll_ += e.scroll; return;
        case InputEventKind::Text: text_ += e.text; return;
        case InputEventKind::KeyDown:
        case InputEventKind::KeyRepeat: {
            std::string key = KeyName(e.text);
            // The insert succeeds only if the key was not held, so a second KeyDown without a
            // KeyUp is no new press. A KeyRepeat skips both sets, but like a press it still adds
            // the backspace or newline below.
            if (e.kind == InputEventKind::KeyDown && keysHeld_.insert(key).second) keysDown_.insert(key);
            if (key == "backspace")
                text_ += '\b';
            else if (key == "return" || key == "enter" || key == "keypad enter")
                text_ += '\n';
            return;
        }
        case InputEventKind::KeyUp: {
            std::string key = KeyName(e.text);
            // A release counts only for a key known to be held. A key pressed and released in one
            // frame ends up in both keysDown_ and keysUp_, and is no longer held.
            if (keysHeld_.erase(key) > 0) keysUp_.insert(key);
            return;
        }
    }
}

// The order matters: pause listeners run first and still see the previous frame's input, then the
// one-frame state is cleared, then the events are applied. The queue is swapped out so that it can
// be posted to without disturbing the loop.
void InputSystem::Step() {
    DeliverPauses();
    BeginFrame();
    std::vector<InputEvent> events;
    events.swap(queue_);
    for (const InputEvent& e : events) Apply(e);
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        // Measured once from the start of the frame, however many moves came in. From (0, 0)
        // through (5, 0) to (5, 3) the delta is (5, 3); a touch that moved away and back reads
        // Stationary. A touch that began this frame is measured from its press position.
        t.deltaPosition = t.position - frameStart_[i];
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) continue;
        t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
}

}  // namespace eng
