/*
 * Boot wires the engine, renderer, services and first scene together; Run then turns the loop,
 * directly or through a play script's hooks, and makes an exit code of what happened. A call to
 * Frame polls the window first and, unless the app is away, passes the same time step to the
 * platform, audio and engine before drawing. The away_ flag ties these together: PollWindow alone
 * decides when it changes, through GoAway and ComeBack. Boot has to run before Frame, which uses
 * the renderer and scene it makes.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <iostream>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameName.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/driver/StateDump.h"
#include "engine/input/Application.h"
#include "engine/input/Screen.h"
#include "engine/input/WindowInput.h"
#include "engine/platform/DesktopAdverts.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/DataDir.h"
#include "engine/store/StoreStatus.h"
#include "game/core/GameModule.h"

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

// A scene renderer is built on a renderer, so it is freed before it. Left to the members' reverse
// order of declaration, the renderer would go before the engine, and the audio device would be
// closed while both were still alive.
GameApp::~GameApp() {
    storeNotice_.reset();
    advertPage_.reset();
    offscreenScene_.reset();
    offscreen_.reset();
    scene_.reset();
    engine_.reset();
    renderer_.reset();
    eng::AudioDevice::Close();
}

void GameApp::Boot() {
    eng::GameName::Set("deskday");
    eng::Resources::SetDefaultContentRoot(DESKDAY_CONTENT_DIR);
    if (!options_.dataDir.empty()) eng::DataDir::SetOverride(options_.dataDir);
    // A folder that cannot be made or written is said once, on screen too; the game plays on from memory.
    eng::DataDir::Prepare();
    eng::EngineConfig config;
    config.headless = options_.headless;
    // Only a headless run fixes the frame time; a windowed one gives 0 here and passes the
    // measured time to each engine frame.
    config.fixedFrameTime = options_.headless ? options_.fixedDt : 0.0;
    engine_ = std::make_unique<eng::Engine>(config);

    eng::RendererOptions ro;
    ro.kind = options_.headless ? eng::RendererKind::Null : eng::RendererKind::Window;
    ro.title = "Desk Day";
    renderer_ = eng::CreateRenderer(ro);
    // CreateRenderer can hand back another kind than was asked for, so later code tests Kind()
    // rather than the headless option.
    if (!options_.headless && renderer_->Kind() != eng::RendererKind::Window) {
        eng::Log::Error("no window could be opened; run it headless instead: deskday --headless --frames 600");
    }
    if (eng::Window* window = renderer_->GetWindow()) {
        pacer_ = std::make_unique<FramePacer>(window->RefreshRate(), !window->Vsync());
        if (pacer_->SleepsToRate())
            eng::Log::Info(eng::Str("window: frames paced to ", 1.0 / pacer_->Period(), " a second"));
    }
    glm::ivec2 size = renderer_->Kind() == eng::RendererKind::Window
                          ? renderer_->DrawableSize()
                          : glm::ivec2(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    eng::Screen::SetSize(size.x, size.y);
    scene_ = std::make_unique<eng::SceneRenderer>(*renderer_);

    eng::Platform::ResetToDesktop(eng::DataDir::Path());
    // A photo the game takes is the picture on screen; where none can be drawn, the stand-in's own.
    if (auto* share = dynamic_cast<eng::DesktopShare*>(&eng::Platform::Share())) {
        share->SetCaptureSource([this]() -> std::optional<eng::Image> {
            if (std::optional<eng::Image> image = Capture()) return image;
            return eng::DesktopShare::GeneratedImage();
        });
    }
    if (auto* adverts = dynamic_cast<eng::DesktopAdverts*>(&eng::Platform::Adverts())) {
        advertPage_ = std::make_unique<eng::AdvertPage>(*adverts);
    }
    storeNotice_ = std::make_unique<eng::StoreNotice>();
    if (options_.headless)
        eng::AudioDevice::OpenNull();
    else
        eng::AudioDevice::Open();

    eng::SceneLoader::RegisterScenes(engine_->Scenes());
    InstallGame(*engine_);
    // The first scene is loaded last, once the renderer, services, audio and game are in place for
    // whatever it starts.
    if (engine_->Scenes().Find(0)) {
        engine_->Scenes().LoadNow(0);
    } else {
        eng::Log::Error("no scene 0 is listed in content/scenes/index.json; the run shows nothing");
        noFirstScene_ = true;
    }
}

void GameApp::Frame() {
    eng::Window* window = renderer_->GetWindow();
    // Returning here skips both the frame count and the pacer, so turns spent away do not use up
    // the --frames limit.
    if (window && PollWindow(*window)) {
        // Away: nothing advances; the picture is kept on screen for a window that is still shown.
        scene_->DrawScene();
        renderer_->Present();
        return;
    }
    // No window means no pacer: the frame then counts as the fixed step, 1/60 s by default,
    // however long it really took.
    const double realDt = pacer_ ? pacer_->BeginFrame() : options_.fixedDt;
    eng::Platform::Update(realDt);
    eng::AudioDevice::Update(realDt);
    engine_->Frame(realDt);
    if (advertPage_) advertPage_->Update();
    if (storeNotice_) storeNotice_->Update();
    if (renderer_->Kind() == eng::RendererKind::Window) {
        scene_->DrawScene();
        renderer_->Present();
    }
    ++framesRun_;
    if (pacer_) pacer_->EndFrame();
}

bool GameApp::PollWindow(eng::Window& window) {
    std::vector<eng::WindowEvent> events;
    // Away there is nothing to do until the window says something.
    if (away_)
        window.WaitEvents(events, 100);
    else
        window.PollEvents(events);
    // Events change a local flag and only its final value is acted on. Focus lost and regained
    // within one batch leaves away_ as it was, and neither GoAway nor ComeBack runs.
    bool away = away_;
    for (const eng::WindowEvent& e : events) {
        eng::WindowInput::Feed(e, window.PixelScale());
        if (e.kind == eng::WindowEventKind::FocusLost || e.kind == eng::WindowEventKind::Minimised) away = true;
        if (e.kind == eng::WindowEventKind::FocusGained || e.kind == eng::WindowEventKind::Restored) away = false;
    }
    glm::ivec2 size = renderer_->DrawableSize();
    // The size is compared at each poll instead of waiting for a resize event, and SetSize is
    // called only when it differs.
    if (size.x != eng::Screen::Width() || size.y != eng::Screen::Height()) eng::Screen::SetSize(size.x, size.y);
    if (away && !away_) GoAway();
    if (!away && away_) ComeBack();
    return away_;
}

// PollWindow calls this after feeding its whole batch, so the events behind the pause are already
// with the input when the engine frame below runs.
void GameApp::GoAway() {
    eng::Log::Info("app: away (focus lost or minimised); the game is paused");
    // A frame of no time, so the pause reaches the application's pause handlers in its input phase.
    engine_->Frame(0.0);
    // The pause frame counts like an ordinary one, so it is part of a --frames limit.
    ++framesRun_;
    eng::AudioDevice::SetPaused(true);
    away_ = true;
}

// PollWindow returns false after this, so the same call to Frame goes on to a full engine frame.
// Thanks to Restart that frame gets one period, 1/60 s at 60 Hz, even after ten minutes away.
void GameApp::ComeBack() {
    eng::Log::Info("app: back; the game goes on");
    eng::AudioDevice::SetPaused(false);
    if (pacer_) pacer_->Restart();  // the time away is no frame's
    away_ = false;
}

// With a window, the scene is drawn again and read back from the window's own renderer. Otherwise
// an offscreen renderer is made on the first call and kept, with the screen size of that moment.
// Drawing comes before Screenshot so the picture shows the present state.
std::optional<eng::Image> GameApp::Capture() {
    eng::Renderer* target = renderer_.get();
    eng::SceneRenderer* walker = scene_.get();
    if (renderer_->Kind() != eng::RendererKind::Window) {
        if (!offscreen_) {
            eng::RendererOptions ro;
            ro.kind = eng::RendererKind::Offscreen;
            ro.size = {eng::Screen::Width(), eng::Screen::Height()};
            offscreen_ = eng::CreateRenderer(ro);
            if (offscreen_->Kind() != eng::RendererKind::Offscreen) return std::nullopt;
            offscreenScene_ = std::make_unique<eng::SceneRenderer>(*offscreen_);
            eng::Log::Info(eng::Str("screenshots drawn by ", offscreen_->RendererString()));
        }
        target = offscreen_.get();
        walker = offscreenScene_.get();
    }
    walker->DrawScene();
    eng::Image image;
    if (!target->Screenshot(image)) return std::nullopt;
    return image;
}

bool GameApp::Screenshot(const std::string& file) {
    const std::optional<eng::Image> image = Capture();
    return image && eng::WritePng(*image, file);
}

// A negative limit means none. A limit of 0 is already met at the start, so Run's plain loop ends
// without a frame.
bool GameApp::Finished() const {
    if (eng::Application::QuitRequested()) return true;
    return options_.frames >= 0 && framesRun_ >= options_.frames;
}

int GameApp::Run() {
    Boot();
    int code = 0;
    if (!options_.playScript.empty()) {
        // On this path the script calls for the frames, and Finished is not consulted between
        // them.
        eng::DriverHooks hooks;
        hooks.frame = [this] { Frame(); };
        hooks.screenshot = [this](const std::string& file) { return Screenshot(file); };
        if (options_.playScript == "-") {
            code = eng::ScriptDriver({}, hooks).RunLines(std::cin, "standard input");
        } else {
            std::string error;
            auto script = eng::PlayScript::Load(options_.playScript, error);
            if (!script) {
                std::fprintf(stderr, "deskday: %s\n", error.c_str());
                return 2;
            }
            code = eng::ScriptDriver(std::move(*script), hooks).Run();
        }
    } else {
        // Headless without a limit stops at 600 frames, ten seconds at the default step. The
        // number is stored back because Finished reads it from options_.
        int frames = options_.headless && options_.frames < 0 ? 600 : options_.frames;
        options_.frames = frames;
        while (!Finished()) Frame();
    }
    // The dump is tried whatever the script returned, and an earlier failure keeps its code: 2
    // stays 2, while 0 becomes 1 if the write fails.
    if (!options_.dumpFile.empty() && !eng::StateDump::WriteTo(options_.dumpFile)) code = code ? code : 1;
    // Missing or broken scene content fails the run, so a check from outside cannot mistake it for a pass.
    if ((noFirstScene_ || eng::SceneLoader::BrokenScenes() > 0) && code == 0) code = 1;
    if (options_.headless) {
        std::printf("deskday: %d frames, game time %.3f s, %zu errors logged%s\n", framesRun_, eng::Time::GameTime(),
                    eng::Log::Count(eng::LogLevel::Error),
                    eng::StoreStatus::Failing() ? "; progress was not kept (see the log)" : "");
    }
    return code;
}
