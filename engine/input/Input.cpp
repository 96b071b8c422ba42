// Static access to the current engine's input state, and injection into its queue.
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {
// Looked up on every call, so the functions here follow whichever engine is current.
InputSystem& S() { return Engine::Current().System<InputSystem>(); }

void PostPointer(InputEventKind kind, int id, glm::vec2 position, bool fromMouse) {
    S().Post(InputEvent::Pointer(kind, id, position, fromMouse));
}

void PostKey(InputEventKind kind, std::string_view name) {
    // A nameless key is logged and dropped before anything is posted.
    if (name.empty()) {
        Log::Error("Input: a key was injected without a name; give the key's name, for example \"Return\"");
        return;
    }
    InputEvent e;
    e.kind = kind;
    e.text = std::string(name);
    S().Post(std::move(e));
}
}  // namespace

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Cancelled: return "Cancelled";
    }
    // Reached only by a value outside the enum; with no default case above, compilers can warn
    // about a phase left out.
    return "?";
}

int Input::TouchCount() { return static_cast<int>(S().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().Touches();
    // A bad index is logged and answered with a default Touch, so callers get a value and not an
    // out-of-range read.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error(Str("Input: touch ", index, " asked for while ", touches.size(),
                       " touches are down; check Input::TouchCount() first"));
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

// Hands out the input system's own list by reference; copy it to keep a snapshot.
const std::vector<Touch>& Input::Touches() { return S().Touches(); }

Pinch Input::GetPinch() {
    const auto& touches = S().Touches();
    Pinch p;
    // Exactly two touches make a pinch; with one, three or more the default Pinch is returned.
    if (touches.size() != 2) return p;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    p.active = true;
    p.distance = glm::distance(a.position, b.position);
    // Subtracting each delta gives where the touches were before. Touches at x 100 and 200 with
    // deltas -10 and 10 came from 110 and 190, so the distance went from 80 to 100.
    p.previousDistance = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    return p;
}
bool Input::GetMouseButton(int button) { return S().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return S().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return S().MouseButtonUp(button); }
// The pointer is two-dimensional; z is always 0.
glm::vec3 Input::MousePosition() { return glm::vec3(S().PointerPosition(), 0.0f); }
glm::vec2 Input::MouseScrollDelta() { return S().Scroll(); }

float Input::GetAxis(std::string_view name) {
    InputSystem& s = S();
    // Scales the pointer's pixel movement to axis units; the wheel below has its own factor per
    // notch and uses only the vertical part.
    if (name == "Mouse X") return s.PointerDelta().x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return s.PointerDelta().y * kMouseAxisPerPixel;
    if (name == "Mouse ScrollWheel") return s.Scroll().y * kScrollAxisPerNotch;
    // The input system decides whether this name is reported, so a per-frame query need not log
    // each time. The axis reads 0 either way.
    if (s.WarnUnknownAxis(name)) {
        Log::Error(Str("Input: no axis named \"", name,
                       "\"; the axes are \"Mouse X\", \"Mouse Y\" and \"Mouse ScrollWheel\""));
    }
    return 0.0f;
}

const std::string& Input::InputString() { return S().Text(); }
bool Input::GetKeyDown(std::string_view name) { return S().KeyDown(name); }
bool Input::GetKey(std::string_view name) { return S().KeyHeld(name); }
bool Input::GetKeyUp(std::string_view name) { return S().KeyUp(name); }

// The mouse is posted as pointer 0 with fromMouse set. Touches use the same event kinds with the
// caller's id and the flag off, so the flag tells a touch with id 0 from the mouse.
void Input::InjectPointerDown(glm::vec2 position) { PostPointer(InputEventKind::PointerDown, 0, position, true); }
void Input::InjectPointerMove(glm::vec2 position) { PostPointer(InputEventKind::PointerMove, 0, position, true); }
void Input::InjectPointerUp(glm::vec2 position) { PostPointer(InputEventKind::PointerUp, 0, position, true); }
void Input::InjectTouchDown(int id, glm::vec2 position) {
    PostPointer(InputEventKind::PointerDown, id, position, false);
}
void Input::InjectTouchMove(int id, glm::vec2 position) {
    PostPointer(InputEventKind::PointerMove, id, position, false);
}
void Input::InjectTouchUp(int id, glm::vec2 position) { PostPointer(InputEventKind::PointerUp, id, position, false); }
// A cancel carries no position from the caller; the zero vector only fills the event's field.
void Input::InjectTouchCancel(int id) { PostPointer(InputEventKind::PointerCancel, id, glm::vec2(0.0f), false); }

void Input::InjectScroll(float notches) {
    InputEvent e;
    e.kind = InputEventKind::Scroll;
    // Notches go into the vertical part, the one "Mouse ScrollWheel" reads.
    e.scroll = {0.0f, notches};
    S().Post(std::move(e));
}

void Input::InjectText(std::string_view utf8) {
    // Empty text is dropped without a log entry, unlike a key without a name.
    if (utf8.empty()) return;
    InputEvent e;
    e.kind = InputEventKind::Text;
    e.text = std::string(utf8);
    S().Post(std::move(e));
}

// Posts a full key stroke, the press queued before the release. It posts no text event, so typed
// characters need InjectText() as well.
void Input::InjectKey(std::string_view name) {
    PostKey(InputEventKind::KeyDown, name);
    PostKey(InputEventKind::KeyUp, name);
}
// Posts the press alone, for holding a key over time; the matching release is a separate
// InjectKeyUp() with the same name.
void Input::InjectKeyDown(std::string_view name) { PostKey(InputEventKind::KeyDown, name); }
void Input::InjectKeyUp(std::string_view name) { PostKey(InputEventKind::KeyUp, name); }

}  // namespace eng
