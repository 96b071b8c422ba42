/*
 * Plays commands by injecting input and then calling the frame hook, which is the only way time
 * moves on here. Run takes a script parsed beforehand, RunLines parses and runs a stream line by
 * line, and both go through Execute. A failing command logs its reason and returns false, which
 * ends the run with code 2. `quit_` is shared by the loops, so once it is set no more frames are
 * run; `pressed_` and `pressedAt_` carry a press over to its later release.
 */
#include "engine/driver/ScriptDriver.h"

#include <cmath>
#include <istream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/driver/StateDump.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerTarget.h"

namespace eng {

ScriptDriver::ScriptDriver(PlayScript script, DriverHooks hooks)
    : script_(std::move(script)), hooks_(std::move(hooks)) {}

GameObject* ScriptDriver::Find(const std::string& path) { return GameObject::FindInScene(path); }

std::optional<glm::vec2> ScriptDriver::ScreenPointOf(GameObject& object) { return PointerTarget::ScreenPoint(object); }

// With frames of 0.02 s, one second counts as passed from 0.99 on: 49 frames (0.98) are too few,
// the 50th is enough. A wait of 0 has passed at once and runs no frame.
bool ScriptDriver::Passed(double start, double seconds) {
    // Half a frame short counts as there, so at a fixed frame time it is the nearest whole frame.
    return Time::RealTime() - start >= seconds - Time::UnscaledDeltaTime() * 0.5;
}

void ScriptDriver::WaitSeconds(double seconds) {
    const double start = Time::RealTime();
    while (!quit_ && !Passed(start, seconds)) hooks_.frame();
}

void ScriptDriver::Frames(int count) {
    for (int i = 0; i < count && !quit_; ++i) hooks_.frame();
}

bool ScriptDriver::Fail(const PlayCommand& c, const std::string& what) {
    Log::Error(Str("play script line ", c.line, " (", PlayCommandName(c.kind), "): ", what));
    return false;
}

// Both failures are logged here, so callers just return false without a message of their own.
std::optional<glm::vec2> ScriptDriver::PointOfPath(const PlayCommand& c) {
    GameObject* o = Find(c.path);
    if (!o) {
        Fail(c, Str("no active object's path ends with \"", Escaped(c.path), "\""));
        return std::nullopt;
    }
    auto p = ScreenPointOf(*o);
    if (!p) Fail(c, Str(o->Path(), " is not on the screen"));
    return p;
}

bool ScriptDriver::Execute(const PlayCommand& c) {
    switch (c.kind) {
        case PlayCommandKind::Wait: WaitSeconds(c.a); return true;
        case PlayCommandKind::Frames: Frames(static_cast<int>(c.a)); return true;
        case PlayCommandKind::Tap:
        case PlayCommandKind::TapXY: {
            // For a tap by path these are the unused zeros of the command, replaced by the
            // object's point below.
            glm::vec2 at{static_cast<float>(c.a), static_cast<float>(c.b)};
            if (c.kind == PlayCommandKind::Tap) {
                auto p = PointOfPath(c);
                if (!p) return false;
                at = *p;
            }
            Input::InjectPointerDown(at);
            // The frame between down and up lets the game see the press and the release in
            // separate frames.
            Frames(1);
            Input::InjectPointerUp(at);
            Frames(1);
            return true;
        }
        case PlayCommandKind::Press: {
            auto p = PointOfPath(c);
            if (!p) return false;
            Input::InjectPointerDown(*p);
            // Kept because release names no object: it lifts the pointer where it went down, even
            // if the object has moved since.
            pressedAt_ = *p;
            pressed_ = true;
            Frames(1);
            return true;
        }
        case PlayCommandKind::Release:
            // Only a press command sets this; tap and drag lift the pointer themselves.
            if (!pressed_) return Fail(c, "nothing is pressed");
            Input::InjectPointerUp(pressedAt_);
            pressed_ = false;
            Frames(1);
            return true;
        case PlayCommandKind::Drag: {
            auto p = PointOfPath(c);
            if (!p) return false;
            glm::vec2 from = *p, delta{static_cast<float>(c.a), static_cast<float>(c.b)};
            Input::InjectPointerDown(from);
            Frames(1);
            // Each move lands where the pointer is when the coming frame ends, the last one at the end.
            const double start = Time::RealTime();
            // A drag of 0.1 s with frames of 0.02 s makes five moves, at shares 0.2, 0.4, 0.6, 0.8
            // and 1. The last share is set to exactly 1, so rounding cannot leave the pointer
            // short of its goal. With 0 seconds the first move is already the last, so `ahead /
            // c.c` never divides by zero.
            for (bool last = false; !last && !quit_;) {
                const double frame = Time::UnscaledDeltaTime();
                const double ahead = Time::RealTime() - start + frame;
                last = ahead >= c.c - frame * 0.5;
                const float share = last ? 1.0f : static_cast<float>(ahead / c.c);
                Input::InjectPointerMove(from + delta * share);
                Frames(1);
            }
            Input::InjectPointerUp(from + delta);
            Frames(1);
            return true;
        }
        case PlayCommandKind::Type:
            Input::InjectText(c.path);
            Frames(1);
            return true;
        case PlayCommandKind::Key:
            Input::InjectKey(c.path);
            Frames(1);
            return true;
        case PlayCommandKind::Until: {
            const double start = Time::RealTime();
            for (;;) {
                // Tested before the timeout, so a state that already holds costs no frame, and one
                // reached in the final frame still counts.
                if ((Find(c.path) != nullptr) == c.active) return true;
                if (quit_ || Passed(start, c.a)) break;
                Frames(1);
            }
            return Fail(c, Str("\"", Escaped(c.path), "\" did not become ", c.active ? "active" : "inactive",
                               " within ", c.a, " s"));
        }
        case PlayCommandKind::Screenshot:
            // An empty hook is checked first, since calling an empty std::function throws; it
            // fails like a screenshot that could not be taken.
            if (!hooks_.screenshot || !hooks_.screenshot(c.path))
                return Fail(c, Str("could not take the screenshot ", Escaped(c.path)));
            return true;
        case PlayCommandKind::Dump:
            if (!StateDump::WriteTo(c.path)) return Fail(c, Str("could not write the dump ", Escaped(c.path)));
            return true;
        case PlayCommandKind::Quit: quit_ = true; return true;
    }
    return true;
}

// Quit makes Execute return true, so it needs its own check to end the loop with 0. After a
// failure the remaining commands are not run.
int ScriptDriver::Run() {
    for (const PlayCommand& c : script_.commands) {
        if (!Execute(c)) return 2;
        if (quit_) break;
    }
    return 0;
}

int ScriptDriver::RunLines(std::istream& in, const std::string& name) {
    std::string raw;
    // `quit_` is tested before getline, so after a quit this does not block waiting for another
    // line. A bad line is found only when reached, with the commands before it already run.
    for (int lineNo = 1; !quit_ && std::getline(in, raw); ++lineNo) {
        std::optional<PlayCommand> c;
        std::string error;
        if (!PlayScript::ParseLine(raw, lineNo, name, c, error)) {
            Log::Error(error);
            return 2;
        }
        if (c && !Execute(*c)) return 2;
    }
    return 0;
}

}  // namespace eng
