// Turns the window's events into the engine's raw input: SDL mouse, finger, wheel, text and key
// events into the input queue (mouse points scaled to drawable pixels and flipped to y up), and
// the window's own events into Screen (resize), Application (pause on focus lost or minimised,
// resume on focus gained or restored; quit). The app's loop calls Feed for every polled event.
// Limits: touches SDL makes up from the mouse, and mouse events it makes up from touches, are
// dropped so one press is never counted twice; fingers take the lowest free touch id.
#pragma once

#include <SDL.h>

#include "engine/render/Window.h"

namespace eng {

class WindowInput {
public:
    // `pixelScale`: drawable pixels per window point (Window::PixelScale()).
    static void Feed(const WindowEvent& event, float pixelScale);
    static void FeedSdl(const SDL_Event& event, float pixelScale);
};

}  // namespace eng
