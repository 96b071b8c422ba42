// deskday: the game in a window, or the same game headless (--headless) for tools and tests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MemoryPages.h"
#include "app/Options.h"

namespace {
// A variable that is set but empty counts as unset, so one of the two must hold some text.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
}  // namespace

int main(int argc, char** argv) {
    // Comes before the arguments are copied, since the request covers only what is mapped later
    // and the region already taken.
    UseLargeMemoryPages();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "deskday: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    // Checked after the whole parse, so --help beside an unknown option still exits with 2.
    if (options->help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (!options->headless && !HasDisplay()) {
        std::fprintf(stderr, "deskday: no display found; run it headless instead: deskday --headless --frames 600\n");
        return 1;
    }
    return GameApp(*options).Run();
}
