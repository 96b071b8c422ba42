// The scripted driver's command language, one command a line ('#' starts a comment):
//   wait S | frames N | tap PATH | tapxy X Y | press PATH | release | drag PATH DX DY S |
//   type TEXT | key NAME | until PATH active|inactive TIMEOUT | screenshot FILE | dump FILE | quit
// `dump -` writes the dump to standard output as one line.
// PATH finds the first active object whose path ends with it. Parsing checks every line up front,
// numbers against their ranges too, so a script with a typo fails before the game starts; what the
// script holds is shown escaped in the error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class PlayCommandKind { Wait, Frames, Tap, TapXY, Press, Release, Drag, Type, Key, Until, Screenshot, Dump, Quit };

struct PlayCommand {
    PlayCommandKind kind;
    int line = 0;
    std::string path;            // tap, press, drag, until; file for screenshot and dump; text for type; key name
    double a = 0, b = 0, c = 0;  // wait seconds; frames; tapxy x y; drag dx dy seconds; until timeout
    bool active = true;          // until: wait for active (true) or inactive
};

struct PlayScript {
    static constexpr int kMaxSeconds = 86400;    // wait, drag, until: a day
    static constexpr int kMaxFrames = 10000000;  // frames: nearly two days at 60 frames a second
    static constexpr int kMaxPixels = 100000;    // tapxy, drag

    std::vector<PlayCommand> commands;
    // Reads a script; on a bad line returns nothing and sets `error` to "FILE:LINE: what".
    static std::optional<PlayScript> Parse(const std::string& text, const std::string& fileName, std::string& error);
    // One line of a script: false on a bad line (with `error` as Parse sets it); `out` stays empty
    // for a blank line or a comment.
    static bool ParseLine(const std::string& line, int lineNo, const std::string& fileName,
                          std::optional<PlayCommand>& out, std::string& error);
    static std::optional<PlayScript> Load(const std::string& file, std::string& error);
};

const char* PlayCommandName(PlayCommandKind kind);

}  // namespace eng
