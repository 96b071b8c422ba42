// The player's input as of the current frame: touches, mouse buttons, the pointer axes, the
// scroll wheel, typed text and keys. Everything enters as raw events (from SDL through
// WindowInput, or injected by tests and the scripted driver through the calls below: the same
// path) and is applied in the input phase, so state read anywhere in a frame, fixed steps
// included, is the state of that frame.
// Conventions: positions are window pixels, origin bottom left, y up. The mouse is touch 0 and
// touch 0 is mouse button 0, whatever drives it. A press and a release in one frame are both
// reported, down before up; the touch then reads Ended.
// Limits: main thread only; key names are SDL's ("Return", "Backspace", "A"), compared without case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Two fingers on the screen: how far apart they are now and were one frame earlier (each position
// minus its frame delta). Spreading them makes Ratio() above 1 and Delta() positive.
struct Pinch {
    bool active = false;  // exactly two touches this frame
    float distance = 0.0f;
    float previousDistance = 0.0f;
    float Delta() const { return active ? distance - previousDistance : 0.0f; }
    // now / earlier; 1 when not active or when the fingers were on one spot.
    float Ratio() const { return active && previousDistance > 0.0f ? distance / previousDistance : 1.0f; }
};

class Input {
public:
    // "Mouse X" and "Mouse Y" read the pointer's movement this frame in pixels times this.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // "Mouse ScrollWheel" reads wheel notches this frame times this.
    static constexpr float kScrollAxisPerNotch = 0.1f;

    // ---- reading ----
    static int TouchCount();
    static Touch GetTouch(int index);  // in the order the touches began; index out of range: logged
    static const std::vector<Touch>& Touches();
    static eng::Pinch GetPinch();

    // Buttons: 0 left (and touch 0), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The last known pointer position (touch 0 or the hovering mouse), z 0.
    static glm::vec3 MousePosition();
    static glm::vec2 MouseScrollDelta();  // notches this frame
    // "Mouse X", "Mouse Y", "Mouse ScrollWheel"; an unknown name reads 0 and is logged once.
    static float GetAxis(std::string_view name);

    // Text typed this frame, UTF-8. Backspace shows as '\b' and Return as '\n', in typing order.
    static const std::string& InputString();
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // ---- injection: queued, applied in the next input phase, exactly like a player's input ----
    static void InjectPointerDown(glm::vec2 position);
    static void InjectPointerMove(glm::vec2 position);
    static void InjectPointerUp(glm::vec2 position);
    // Touches by id (fingers: no hovering once lifted). Id 0 is the same pointer as the mouse.
    static void InjectTouchDown(int id, glm::vec2 position);
    static void InjectTouchMove(int id, glm::vec2 position);
    static void InjectTouchUp(int id, glm::vec2 position);
    static void InjectTouchCancel(int id);
    static void InjectScroll(float notches);
    static void InjectText(std::string_view utf8);
    // A press and release of the key in one frame.
    static void InjectKey(std::string_view name);
    static void InjectKeyDown(std::string_view name);
    static void InjectKeyUp(std::string_view name);
};

}  // namespace eng
