// The app in a real window, run under a virtual X server (skipped without a display): sent away by
// losing focus or by minimising it runs no game time, holds audio and tells the application's
// pause handlers, leaving the time scale alone; back, it goes on from where it stood. Without vsync
// its frames come at most at the display's rate.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Application.h"

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// A fresh data folder and a new process's statics for one app.
struct AppFixture {
    AppFixture() {
        eng::Statics::ResetAll();
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        dataDir = std::filesystem::temp_directory_path() / ("deskday-app-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        AppOptions options;
        options.dataDir = dataDir.string();
        app = std::make_unique<GameApp>(options);
        app->Boot();
    }
    ~AppFixture() {
        app.reset();
        eng::Statics::ResetAll();
        std::filesystem::remove_all(dataDir);
    }
    // Frames until the game scene's first level runs.
    bool PlayIntoTheGame() {
        for (int i = 0; i < 900; ++i) {
            app->Frame();
            if (app->Engine().Scenes().ActiveIndex() == 1 && ++inGame > 30) return true;
        }
        return false;
    }
    // What the window system would say of the app's window.
    static void Say(Uint8 what) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr) << "the app opened no window";
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<GameApp> app;
    int inGame = 0;
};
}  // namespace

TEST(WindowApp, AwayRunsNoGameTimeHoldsAudioAndTellsThePauseHandlersUntilItComesBack) {
    if (!HasDisplay()) GTEST_SKIP() << "no display for a window: run it under xvfb-run";
    struct Case {
        const char* what;
        Uint8 away, back;
        double seconds;  // of real time away
    };
    const Case cases[] = {
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, 5.0},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, 1.0},
    };
    AppFixture f;
    ASSERT_TRUE(f.PlayIntoTheGame()) << "the game scene never ran";
    std::vector<bool> told;
    const int listener = eng::Application::AddPauseListener([&](bool paused) { told.push_back(paused); });
    eng::Time::SetTimeScale(1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        AppFixture::Say(c.away);
        f.app->Frame();
        ASSERT_TRUE(f.app->Away());
        EXPECT_EQ(told, std::vector<bool>{true}) << "the pause handlers run once";
        EXPECT_TRUE(eng::Application::IsPaused());
        EXPECT_TRUE(eng::AudioDevice::IsPaused());

        const double gameTime = eng::Time::GameTime();
        const int frames = f.app->FramesRun();
        const Clock::time_point start = Clock::now();
        while (SecondsSince(start) < c.seconds) f.app->Frame();
        EXPECT_LT(eng::Time::GameTime() - gameTime, 1.0 / 60) << "game time ran while away";
        EXPECT_EQ(f.app->FramesRun(), frames) << "frames ran while away";
        EXPECT_EQ(told, std::vector<bool>{true});

        AppFixture::Say(c.back);
        f.app->Frame();
        EXPECT_FALSE(f.app->Away());
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
        EXPECT_FALSE(eng::Application::IsPaused());
        EXPECT_FALSE(eng::AudioDevice::IsPaused());
        EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f) << "the time scale is left alone";
        const double resumedBy = eng::Time::GameTime() - gameTime;
        EXPECT_GT(resumedBy, 0.0) << "game time goes on once back";
        EXPECT_LE(resumedBy, 1.5 / 30) << "the time away counts as no frame";
    }
    eng::Application::RemovePauseListener(listener);
}

TEST(WindowApp, WithoutVsyncFramesComeAtMostAtTheDisplayRate) {
    if (!HasDisplay()) GTEST_SKIP() << "no display for a window: run it under xvfb-run";
    AppFixture f;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    if (SDL_GL_GetSwapInterval() == 1) GTEST_SKIP() << "this display paces swaps with vsync";
    SDL_DisplayMode mode{};
    const double hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    for (int i = 0; i < 5; ++i) f.app->Frame();
    const int frames = 60;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) f.app->Frame();
    // A lower bound only: a busy machine makes frames slower, never faster.
    EXPECT_GE(SecondsSince(start), 0.95 * frames / hz) << "more than " << hz << " frames a second";
}
