// The debug log: info, warning and error lines, echoed to stderr and kept in memory so tests and
// the state dump can read them. Limits: the kept lines are capped; the oldest go first.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Builds one string from any streamable values: Str("level ", n, " missing").
template <typename... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

// Outside text as it may go into a log line: control and non-ASCII bytes as \xNN, cut at `maxBytes`
// with "..." after it.
std::string Escaped(std::string_view text, size_t maxBytes = 200);

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Everything written since the last Clear, oldest first.
    static std::vector<LogEntry> Entries();
    static void Clear();
    static size_t Count(LogLevel level);
    // True when some kept line contains the text.
    static bool Contains(std::string_view text);
    // Echo to stderr (on by default; tests turn it off to keep their output short).
    static void SetEcho(bool echo);
    static void SetMinimumEchoLevel(LogLevel level);
    static const char* LevelName(LogLevel level);

private:
    static constexpr size_t kMaxKept = 20000;
};

}  // namespace eng
