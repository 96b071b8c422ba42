/*
 * Info, Warning and Error all go through Write, which echoes the line when the settings allow,
 * stores it, and drops the oldest one past the cap. One mutex guards both the stored lines and the
 * echo settings. Entries returns a copy, so a caller can walk it while other threads keep logging.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> entries;
    bool echo = true;
    LogLevel minEcho = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

std::string Escaped(std::string_view text, size_t maxBytes) {
    std::string out;
    for (char ch : text.substr(0, maxBytes)) {
        // Where char is signed, byte 0xe9 would be negative and print with extra leading digits;
        // as unsigned it gives \xe9, which fits the buffer.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    // The limit counts input bytes, so the result can be longer: 200 control bytes become 800
    // characters.
    if (text.size() > maxBytes) out += "...";
    return out;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // These settings affect stderr only; the line is stored either way, so Count and Contains also
    // see lines that were not echoed.
    if (s.echo && level >= s.minEcho) {
        // A string_view need not end in a null, so the length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    s.entries.push_back({level, std::string(text)});
    if (s.entries.size() > kMaxKept) s.entries.pop_front();
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::vector<LogEntry> Log::Entries() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.entries.begin(), s.entries.end()};
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

size_t Log::Count(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    size_t n = 0;
    for (const LogEntry& e : s.entries) n += e.level == level ? 1 : 0;
    return n;
}

bool Log::Contains(std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (const LogEntry& e : s.entries) {
        if (e.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::SetEcho(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetMinimumEchoLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.minEcho = level;
}

}  // namespace eng
