// SDL events to raw input events.
#include "engine/input/WindowInput.h"

#include "engine/input/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/SdlLibrary.h"

namespace eng {

namespace {

// Looked up on each call, so events go to whichever engine is current at that moment.
InputSystem& S() { return Engine::Current().System<InputSystem>(); }

// SDL counts mouse points from the top left. The scale is applied before the flip because the
// screen height is already in pixels: at scale 2 and height 1920, the point (50, 100) becomes
// (100, 1720).
glm::vec2 MousePixels(int x, int y, float pixelScale) {
    return {static_cast<float>(x) * pixelScale,
            static_cast<float>(S().ScreenHeight()) - static_cast<float>(y) * pixelScale};
}

// SDL gives finger positions as fractions of the window, y down, so they are multiplied by the
// screen size and need no pixel scale. On 1080x1920, (0.5, 0.25) becomes (540, 1440).
glm::vec2 FingerPixels(float x, float y) {
    return {x * static_cast<float>(S().ScreenWidth()), (1.0f - y) * static_cast<float>(S().ScreenHeight())};
}

void Post(InputEventKind kind, int id, glm::vec2 position, bool fromMouse) {
    S().Post(InputEvent::Pointer(kind, id, position, fromMouse));
}

// Other buttons give -1, and FeedSdl then posts nothing for them.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// Only translates and queues; the input phase applies the result later. Event types without a case
// here are ignored.
void WindowInput::FeedSdl(const SDL_Event& ev, float pixelScale) {
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            Post(InputEventKind::PointerMove, 0, MousePixels(ev.motion.x, ev.motion.y, pixelScale), true);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) return;
            int button = ButtonIndex(ev.button.button);
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            // The left button has to go in as pointer 0 to become a touch as well. Apply ignores
            // button events with id 0, so the other branch would lose it.
            if (button == 0) {
                Post(down ? InputEventKind::PointerDown : InputEventKind::PointerUp, 0,
                     MousePixels(ev.button.x, ev.button.y, pixelScale), true);
            } else if (button > 0) {
                InputEvent e;
                e.kind = down ? InputEventKind::MouseButtonDown : InputEventKind::MouseButtonUp;
                e.id = button;
                S().Post(std::move(e));
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) return;
            float y = static_cast<float>(ev.wheel.y);
            // With flipped scrolling SDL reports the wheel values negated; turning them back keeps
            // up positive. Horizontal scrolling is not passed on.
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            InputEvent e;
            e.kind = InputEventKind::Scroll;
            e.scroll = {0.0f, y};
            S().Post(std::move(e));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            InputEvent e;
            e.kind = ev.type == SDL_FINGERDOWN ? InputEventKind::PointerDown
                     : ev.type == SDL_FINGERUP ? InputEventKind::PointerUp
                                               : InputEventKind::PointerMove;
            e.position = FingerPixels(ev.tfinger.x, ev.tfinger.y);
            e.fromMouse = false;
            // e.id stays 0 and means nothing here. The touch id is chosen when the event is
            // applied, because which ids are free depends on the presses and releases queued
            // before it.
            e.finger = ev.tfinger.fingerId;
            S().Post(std::move(e));
            return;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = InputEventKind::Text;
            e.text = ev.text.text;
            S().Post(std::move(e));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEvent e;
            // The release is tested first, so the repeat flag matters only for presses.
            e.kind = ev.type == SDL_KEYUP ? InputEventKind::KeyUp
                     : ev.key.repeat      ? InputEventKind::KeyRepeat
                                          : InputEventKind::KeyDown;
            std::string why;
            const SdlLibrary* sdl = SdlLibrary::Load(why);
            if (sdl) e.text = sdl->GetKeyName(ev.key.keysym.sym);
            // Without the SDL library, or for a key SDL has no name for, the text is empty and the
            // event is dropped, since keys are tracked by name alone.
            if (e.text.empty()) return;
            S().Post(std::move(e));
            return;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_LEAVE) {
                InputEvent e;
                e.kind = InputEventKind::PointerLeave;
                S().Post(std::move(e));
            }
            return;
        default: return;
    }
}

// A resize takes effect at once while input waits in the queue. Mouse and finger events fed after
// it are converted with the new size, and those already queued keep the positions they were given.
void WindowInput::Feed(const WindowEvent& event, float pixelScale) {
    switch (event.kind) {
        case WindowEventKind::FocusLost:
        case WindowEventKind::Minimised: Application::InjectPause(); return;
        case WindowEventKind::FocusGained:
        case WindowEventKind::Restored: Application::InjectResume(); return;
        case WindowEventKind::Resized: Screen::SetSize(event.drawableSize.x, event.drawableSize.y); return;
        case WindowEventKind::Quit: Application::Quit(); return;
        case WindowEventKind::Other: FeedSdl(event.raw, pixelScale); return;
    }
}

}  // namespace eng
