// The application: boots the engine, the outside services and the content, then runs frames in a
// window (mouse, touch, keyboard) or headless with a fixed frame time, with an optional play script
// and a state dump at the end. In a window, losing focus or minimising sends the app away as a
// phone's background does: one frame of no time delivers the pause to the application's pause
// handlers, audio is held, and no frame runs (the picture is only redrawn) until focus comes back;
// the time scale is left alone. Frames are paced to the display's rate when vsync is missing.
#pragma once

#include <memory>
#include <optional>

#include "app/FramePacer.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/AdvertPage.h"
#include "engine/ui/StoreNotice.h"

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    // The process exit code: 0 fine; 1 scene content missing or broken, or the dump not written;
    // 2 a failed script. A data folder that cannot be written is not a failure: the game plays on
    // from memory and says so on screen.
    int Run();

    // Run's parts, for tests that drive the app themselves.
    void Boot();
    // One turn of the loop: an engine frame, or, while away, a wait for the window's events.
    void Frame();
    bool Away() const { return away_; }
    int FramesRun() const { return framesRun_; }
    eng::Engine& Engine() { return *engine_; }

private:
    // The scene drawn as the window shows it (offscreen when headless); none when it cannot be drawn.
    std::optional<eng::Image> Capture();
    bool Screenshot(const std::string& file);
    bool Finished() const;
    // Feeds the window's events to input and follows focus; true when the app is away after them.
    bool PollWindow(eng::Window& window);
    void GoAway();
    void ComeBack();

    AppOptions options_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::Renderer> renderer_;  // the window, or the null renderer
    std::unique_ptr<eng::SceneRenderer> scene_;
    std::unique_ptr<eng::Renderer> offscreen_;  // headless screenshots, made on first use
    std::unique_ptr<eng::SceneRenderer> offscreenScene_;
    std::unique_ptr<eng::AdvertPage> advertPage_;    // the desktop stand-in's visible advert
    std::unique_ptr<eng::StoreNotice> storeNotice_;  // progress is not being kept
    std::unique_ptr<FramePacer> pacer_;              // window runs only
    bool away_ = false;                              // focus lost or minimised
    bool noFirstScene_ = false;
    int framesRun_ = 0;
};
