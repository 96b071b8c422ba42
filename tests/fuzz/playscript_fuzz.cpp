// libFuzzer entry over the play-script parser: any text is taken or refused with one line, and
// every number it takes is finite and inside its command's range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/driver/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = eng::PlayScript::Parse(text, "fuzz.play", error);
    if (!script) {
        if (error.find('\n') != std::string::npos) std::abort();
        for (char ch : error) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c >= 0x7f) std::abort();  // shown escaped, never raw
        }
        return 0;
    }
    for (const eng::PlayCommand& c : script->commands) {
        if (!std::isfinite(c.a) || !std::isfinite(c.b) || !std::isfinite(c.c)) std::abort();
        if (c.kind == eng::PlayCommandKind::Frames && (c.a < 1 || c.a > eng::PlayScript::kMaxFrames)) std::abort();
        if (c.kind == eng::PlayCommandKind::Wait && (c.a < 0 || c.a > eng::PlayScript::kMaxSeconds)) std::abort();
    }
    return 0;
}
