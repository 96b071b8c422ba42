// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait 540x960 points by default,
// resizable and high-DPI aware (the drawable is in pixels). PollEvents hands every SDL event on,
// raw, for the input layer, and names the window's own ones: focus lost and gained, minimised and
// restored, resized, quit. It says whether vsync paces its swaps and the display's refresh rate,
// so the app can pace frames itself when vsync is missing.
// Limits: one window per process; SDL video is started and stopped here.
#pragma once

#include "engine/render/GlContext.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct SdlLibrary;

enum class WindowEventKind { Other, FocusLost, FocusGained, Minimised, Restored, Resized, Quit };

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Other;
    glm::ivec2 drawableSize{0};  // for Resized
    SDL_Event raw{};             // always set: mouse, touch, keyboard and text events come as Other
};

class Window final : public GlContext {
public:
    // Null when SDL has no display or no GL 3.3 core context; `why` then holds the reason.
    static std::unique_ptr<Window> Create(glm::ivec2 size, const std::string& title, bool vsync, std::string& why);
    ~Window() override;

    bool MakeCurrent() override;
    void SwapBuffers() override;
    glm::ivec2 DrawableSize() const override;
    unsigned FramebufferId() const override { return 0; }
    bool IsGles() const override { return false; }

    glm::ivec2 SizeInPoints() const;
    // Drawable pixels per window point (2 on a doubled display), to turn mouse points into pixels.
    float PixelScale() const;
    // Appends the events that arrived since the last call.
    void PollEvents(std::vector<WindowEvent>& out);
    // The same, first waiting up to `timeoutMs` for one to arrive (for an app with nothing to draw).
    void WaitEvents(std::vector<WindowEvent>& out, int timeoutMs);
    // Whether swaps wait for the display's refresh.
    bool Vsync() const { return vsync_; }
    // The refresh rate of the window's display in Hz; 0 when the display does not say.
    int RefreshRate() const;
    SDL_Window* Handle() const { return window_; }

private:
    explicit Window(const SdlLibrary& sdl) : sdl_(sdl) {}
    const SdlLibrary& sdl_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace eng
