/*
 * Reads the arguments from left to right into an AppOptions, where an option with a value also
 * consumes the argument after it. The first bad argument ends the parse with a message in error
 * and no options at all. An option given twice keeps its last value.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace {
constexpr double kMinFixedDt = 0.0001;

// The end pointer must reach the end of the text, so "12x" is refused although 12 was read. Empty
// text and numbers too large for an int fail through the error code.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// A finite decimal number: "nan" and "inf" are refused (NaN passes every range test written with < and >).
bool ParseDouble(const std::string& s, double& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}
}  // namespace

std::string UsageText() {
    return "usage: deskday [--headless] [--frames N] [--fixed-dt S] [--data-dir DIR] [--play FILE] [--dump FILE]\n"
           "  --headless     run without a window (for tools and tests)\n"
           "  --frames N     stop after N frames\n"
           "  --fixed-dt S   frame time in seconds for every frame (default 1/60)\n"
           "  --data-dir DIR where the save and settings live (default: the user's data folder)\n"
           "  --play FILE    run a script of input commands (-: read them from standard input as they come)\n"
           "  --dump FILE    write the game state as JSON when the run ends (-: to standard output, one line)\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so the value is not read again as an option: for
        // "--frames 10" at index 0 it returns "10", leaves i at 1, and the loop continues at 2.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            // A typed -1 is refused too, so "no limit" comes only from leaving the option out.
            if (!ParseInt(*v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number from 0 up, not \"" + eng::Escaped(*v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--fixed-dt") {
            const std::string* v = value("--fixed-dt");
            if (!v) return std::nullopt;
            // Both ends are allowed: 0.0001 and 1 pass, while 0 and 1.5 do not.
            if (!ParseDouble(*v, o.fixedDt) || o.fixedDt < kMinFixedDt || o.fixedDt > 1) {
                error = "--fixed-dt takes seconds from 0.0001 to 1, not \"" + eng::Escaped(*v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--play") {
            const std::string* v = value("--play");
            if (!v) return std::nullopt;
            o.playScript = *v;
        } else if (a == "--dump") {
            const std::string* v = value("--dump");
            if (!v) return std::nullopt;
            o.dumpFile = *v;
        } else {
            error = "unknown option \"" + eng::Escaped(a) + "\"";
            return std::nullopt;
        }
    }
    return o;
}
