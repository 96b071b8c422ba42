// deskday: the game in a window, or the same game headless (--headless) for tools and tests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/DataDir.h"

namespace {
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int RunHeadless(const AppOptions& options) {
    eng::EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = options.fixedDt;
    eng::Engine engine(config);
    int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames; ++i) engine.Frame();
    std::printf("deskday: ran %d frames headless, game time %.3f s\n", frames, eng::Time::GameTime());
    return eng::Log::Count(eng::LogLevel::Error) == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "deskday: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (!options->playScript.empty() || !options->dumpFile.empty()) {
        std::fprintf(stderr, "deskday: --play and --dump are not available in this build yet\n");
        return 2;
    }
    if (!options->headless && !HasDisplay()) {
        std::fprintf(stderr, "deskday: no display found; run it headless instead: deskday --headless --frames 600\n");
        return 1;
    }
    if (!options->dataDir.empty()) eng::DataDir::SetOverride(options->dataDir);
    return RunHeadless(*options);
}
