// The application: boots the engine, the outside services and the content, then runs frames in a
// window (mouse, touch, keyboard; pause on losing focus) or headless with a fixed frame time, with
// an optional play script and a state dump at the end.
#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AdvertPage.h"

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    // The process exit code: 0 fine, 1 the run logged errors (headless), 2 a failed script.
    int Run();

private:
    void Boot();
    void Frame();
    bool Screenshot(const std::string& file);
    bool Finished() const;

    AppOptions options_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::Renderer> renderer_;  // the window, or the null renderer
    std::unique_ptr<eng::SceneRenderer> scene_;
    std::unique_ptr<eng::Renderer> offscreen_;  // headless screenshots, made on first use
    std::unique_ptr<eng::SceneRenderer> offscreenScene_;
    std::unique_ptr<eng::AdvertPage> advertPage_;  // the desktop stand-in's visible advert
    int framesRun_ = 0;
};
