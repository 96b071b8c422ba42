/*
 * Turns script text into a list of PlayCommand values, checking verbs, word counts and number
 * ranges without running anything. Load reads a file and hands its text to Parse, which passes
 * each line to ParseLine and stops at the first bad one. ParseLine keeps no state between lines,
 * so it also serves a caller that gets its lines one at a time. Failures come back as a message in
 * `error`; nothing is logged here.
 */
#include "engine/driver/PlayScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {
// A finite decimal number inside [low, high]; "nan", "inf", hex and trailing text are refused.
bool Number(const std::string& text, double& out, double low, double high) {
    // from_chars does not accept a leading '+', so it is stepped over. A lone "+" is left in place
    // and refused.
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [used, error] = std::from_chars(begin, end, out);
    // Reaching `end` is what refuses trailing text such as "5s". from_chars does read "inf" and
    // "nan", so isfinite has to turn them away. `out` may already be changed when this returns
    // false.
    return error == std::errc() && used == end && std::isfinite(out) && out >= low && out <= high;
}
// Judged by value, not spelling: "3.0" and "1e3" pass, "2.5" does not.
bool Whole(const std::string& text, double& out, double low, double high) {
    return Number(text, out, low, high) && std::floor(out) == out;
}
// Any run of whitespace separates words and there is no quoting, so a path with a blank in it
// becomes two words and fails the count check of its command.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
// '\r' is in the set so that lines ending in CR LF parse like those ending in LF.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

const char* PlayCommandName(PlayCommandKind kind) {
    switch (kind) {
        case PlayCommandKind::Wait: return "wait";
        case PlayCommandKind::Frames: return "frames";
        case PlayCommandKind::Tap: return "tap";
        case PlayCommandKind::TapXY: return "tapxy";
        case PlayCommandKind::Press: return "press";
        case PlayCommandKind::Release: return "release";
        case PlayCommandKind::Drag: return "drag";
        case PlayCommandKind::Type: return "type";
        case PlayCommandKind::Key: return "key";
        case PlayCommandKind::Until: return "until";
        case PlayCommandKind::Screenshot: return "screenshot";
        case PlayCommandKind::Dump: return "dump";
        case PlayCommandKind::Quit: return "quit";
    }
    return "?";
}

// There are three outcomes: false with `error` set, true with `out` empty (nothing to run), and
// true with a command. `out` is cleared first and filled only at the end, so a bad line never
// leaves a half-read command behind.
bool PlayScript::ParseLine(const std::string& raw, int lineNo, const std::string& fileName,
                           std::optional<PlayCommand>& out, std::string& error) {
    out.reset();
    std::string line = Trim(raw);
    // '#' counts only as the first character after trimming. In "tap a # b" it is an ordinary
    // word, and the line fails for having four words.
    if (line.empty() || line[0] == '#') return true;
    auto fail = [&](const std::string& what) {
        error = Str(Escaped(fileName), ":", lineNo, ": ", what, " (in \"", Escaped(line), "\")");
        return false;
    };
    std::vector<std::string> w = Words(line);
    if (w.empty()) return true;  // only blanks of other kinds (\v, \f): an empty line too
    const std::string& verb = w[0];
    // Quit is only a starting value; each branch sets its own kind.
    PlayCommand c{PlayCommandKind::Quit, lineNo};
    // The count includes the verb, so "drag PATH DX DY S" needs 5. Test it first in each
    // condition: the || then stops before w[n] is read past the end.
    auto need = [&](size_t count) { return w.size() == count; };
    if (verb == "wait") {
        if (!need(2) || !Number(w[1], c.a, 0, kMaxSeconds))
            return fail(Str("wait takes seconds from 0 to ", kMaxSeconds));
        c.kind = PlayCommandKind::Wait;
    } else if (verb == "frames") {
        if (!need(2) || !Whole(w[1], c.a, 1, kMaxFrames))
            return fail(Str("frames takes a count of at least 1, a whole number up to ", kMaxFrames));
        c.kind = PlayCommandKind::Frames;
    } else if (verb == "tap" || verb == "press") {
        if (!need(2)) return fail(verb + " takes one object path");
        c.kind = verb == "tap" ? PlayCommandKind::Tap : PlayCommandKind::Press;
        c.path = w[1];
    } else if (verb == "tapxy") {
        if (!need(3) || !Number(w[1], c.a, -kMaxPixels, kMaxPixels) || !Number(w[2], c.b, -kMaxPixels, kMaxPixels))
            return fail(Str("tapxy takes x and y in pixels, from ", -kMaxPixels, " to ", kMaxPixels));
        c.kind = PlayCommandKind::TapXY;
    } else if (verb == "release") {
        if (!need(1)) return fail("release takes nothing");
        c.kind = PlayCommandKind::Release;
    } else if (verb == "drag") {
        if (!need(5) || !Number(w[2], c.a, -kMaxPixels, kMaxPixels) || !Number(w[3], c.b, -kMaxPixels, kMaxPixels) ||
            !Number(w[4], c.c, 0, kMaxSeconds)) {
            return fail(Str("drag takes a path, dx, dy and seconds (pixels up to ", kMaxPixels, ", seconds up to ",
                            kMaxSeconds, ")"));
        }
        c.kind = PlayCommandKind::Drag;
        c.path = w[1];
    } else if (verb == "type") {
        // Cut from the line rather than from the words, so blanks inside the text survive: "type a
        // b" keeps both. The 4 is the length of "type", which starts the line because it was
        // trimmed.
        std::string rest = Trim(line.substr(4));
        if (rest.empty()) return fail("type takes the text to type");
        c.kind = PlayCommandKind::Type;
        c.path = rest;
    } else if (verb == "key") {
        if (!need(2)) return fail("key takes a key name");
        c.kind = PlayCommandKind::Key;
        c.path = w[1];
    } else if (verb == "until") {
        // Number's range lets 0 through, so the last test is what demands a timeout above zero.
        if (!need(4) || (w[2] != "active" && w[2] != "inactive") || !Number(w[3], c.a, 0, kMaxSeconds) || c.a <= 0) {
            return fail(
                Str("until takes a path, active or inactive, and a timeout in seconds (up to ", kMaxSeconds, ")"));
        }
        c.kind = PlayCommandKind::Until;
        c.path = w[1];
        c.active = w[2] == "active";
    } else if (verb == "screenshot" || verb == "dump") {
        if (!need(2)) return fail(verb + " takes a file name");
        c.kind = verb == "screenshot" ? PlayCommandKind::Screenshot : PlayCommandKind::Dump;
        c.path = w[1];
    } else if (verb == "quit") {
        if (!need(1)) return fail("quit takes nothing");
        c.kind = PlayCommandKind::Quit;
    } else {
        return fail("unknown command \"" + Escaped(verb) + "\"");
    }
    out = c;
    return true;
}

// One bad line discards the whole script. Blank and comment lines add no command but still advance
// lineNo, so messages match the file.
std::optional<PlayScript> PlayScript::Parse(const std::string& text, const std::string& fileName, std::string& error) {
    PlayScript script;
    std::istringstream in(text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        std::optional<PlayCommand> c;
        if (!ParseLine(raw, lineNo, fileName, c, error)) return std::nullopt;
        if (c) script.commands.push_back(*c);
    }
    return script;
}

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error) {
    // Binary mode passes the bytes on unchanged; Trim later drops any '\r'.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file, error);
}

}  // namespace eng
