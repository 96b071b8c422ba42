// Raw input as it enters the engine: one event per press, move, release, scroll, typed text or
// key, from SDL or from injection (tests, the scripted driver). Events wait in one queue and are
// applied in order in the next input phase. Positions are window pixels, origin bottom left, y up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace eng {

enum class InputEventKind {
    PointerDown,      // touch `id` starts (id 0 is also mouse button 0)
    PointerMove,      // touch `id` moves; for id 0 with no press it is the mouse hovering
    PointerUp,        // touch `id` ends
    PointerCancel,    // touch `id` is taken away by the system: no click
    PointerLeave,     // the mouse left the window
    MouseButtonDown,  // a mouse button other than the left (1 right, 2 middle)
    MouseButtonUp,
    Scroll,   // `scroll.y` notches, up positive
    Text,     // UTF-8 typed text
    KeyDown,  // `text` is the key name
    KeyUp,
    KeyRepeat,  // held key repeating: only feeds text editing (backspace)
};

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 scroll{0.0f};
    std::string text;
    // False for fingers: a finger that lifts leaves no hovering pointer behind.
    bool fromMouse = true;
    // A platform finger: its touch id is given out when the event is applied (the lowest free one).
    std::optional<int64_t> finger;

    static InputEvent Pointer(InputEventKind kind, int id, glm::vec2 position, bool fromMouse) {
        InputEvent e;
        e.kind = kind;
        e.id = id;
        e.position = position;
        e.fromMouse = fromMouse;
        return e;
    }
};

}  // namespace eng
