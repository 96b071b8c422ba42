// The SDL window and its GL context. SDL falls back to its display-less drivers on its own when
// there is no display; a window nobody can see counts as no window unless SDL_VIDEODRIVER asked.
#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"

#include <cstdlib>
#include <cstring>

namespace eng {

std::unique_ptr<Window> Window::Create(glm::ivec2 size, const std::string& title, bool vsync, std::string& why) {
    const SdlLibrary* sdl = SdlLibrary::Load(why);
    if (!sdl) return nullptr;
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = Str("no display for a window (", sdl->GetError(), ")");
        return nullptr;
    }
    const char* driver = sdl->GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // A display-less driver is accepted only when the environment variable names exactly that
    // driver; otherwise the caller gets null and can fall back.
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
        !(requested && !std::strcmp(requested, driver))) {
        // No Window exists yet whose destructor would balance InitSubSystem, so it is done by
        // hand.
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display for a window (SDL found only its display-less driver)";
        return nullptr;
    }
    // From here the Window owns the started video subsystem, and each early return below cleans up
    // through its destructor. The constructor is private, which rules out make_unique.
    std::unique_ptr<Window> window(new Window(*sdl));
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    sdl->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl->GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl->GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdl->GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    sdl->GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window->window_ = sdl->CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        why = Str("window not created (", sdl->GetError(), ")");
        return nullptr;
    }
    window->context_ = sdl->GL_CreateContext(window->window_);
    if (!window->context_) {
        why = Str("no OpenGL 3.3 core context for the window (", sdl->GetError(), ")");
        return nullptr;
    }
    sdl->GL_MakeCurrent(window->window_, window->context_);
    // The swap interval applies to the current context, so this must follow GL_MakeCurrent. vsync_
    // ends up true only when it was asked for and SDL accepted it.
    window->vsync_ = sdl->GL_SetSwapInterval(vsync ? 1 : 0) == 0 && vsync;
    if (vsync && !window->vsync_) Log::Info("window: vsync not available; frames are paced by the clock instead");
    return window;
}

Window::~Window() {
    // The context goes before its window, and both before the video subsystem. The null checks
    // serve a Window that Create gave up on halfway.
    if (context_) sdl_.GL_DeleteContext(context_);
    if (window_) sdl_.DestroyWindow(window_);
    sdl_.QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::MakeCurrent() { return sdl_.GL_MakeCurrent(window_, context_) == 0; }

void Window::SwapBuffers() { sdl_.GL_SwapWindow(window_); }

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    sdl_.GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::SizeInPoints() const {
    glm::ivec2 size{0};
    sdl_.GetWindowSize(window_, &size.x, &size.y);
    return size;
}

float Window::PixelScale() const {
    const glm::ivec2 points = SizeInPoints();
    // A drawable 1080 pixels wide in a window of 540 points gives 2. A width of zero gives 1
    // rather than a division by zero.
    return points.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // A failed query and a rate SDL leaves unspecified both come out as 0, so callers have one
    // case to handle.
    if (sdl_.GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void Window::WaitEvents(std::vector<WindowEvent>& out, int timeoutMs) {
    // With a null event SDL leaves what arrived in the queue, so PollEvents still sees it. The
    // result is not needed: after a timeout PollEvents simply finds nothing.
    sdl_.WaitEventTimeout(nullptr, timeoutMs);
    PollEvents(out);
}

void Window::PollEvents(std::vector<WindowEvent>& out) {
    SDL_Event event;
    // Empties the queue, adding to whatever out already holds; the caller clears it between frames
    // if it wants only new events.
    while (sdl_.PollEvent(&event)) {
        WindowEvent e;
        e.raw = event;
        if (event.type == SDL_QUIT) {
            e.kind = WindowEventKind::Quit;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: e.kind = WindowEventKind::FocusLost; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: e.kind = WindowEventKind::FocusGained; break;
                case SDL_WINDOWEVENT_MINIMIZED: e.kind = WindowEventKind::Minimised; break;
                case SDL_WINDOWEVENT_RESTORED: e.kind = WindowEventKind::Restored; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    e.kind = WindowEventKind::Resized;
                    // The SDL event carries the size in window points, so the pixel size is asked
                    // for separately.
                    e.drawableSize = DrawableSize();
                    break;
                // Window events without a name here stay Other and are still passed on with their
                // raw data.
                default: break;
            }
        }
        out.push_back(e);
    }
}

}  // namespace eng
