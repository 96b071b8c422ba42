// Whether the game's own files can be kept: a full disk, a read-only or missing data folder, or a
// stored file that is not a regular file is said once (one error line, and one notice on screen
// through the app) and then stays quiet, however many writes fail after it, until a write into the
// data folder succeeds again (one info line). Only files inside the data folder count; a dump or a
// screenshot elsewhere reports its own failures. Limits: main thread only; a new data folder, or a
// reset of the process-wide statics, starts afresh.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace eng {

class StoreStatus {
public:
    // True when the path lies inside the current data folder.
    static bool Covers(const std::filesystem::path& path);

    // `line` says what failed and what it means. Inside the data folder it is logged only when nothing
    // was failing before; elsewhere it is logged every time.
    static void Failed(const std::filesystem::path& path, const std::string& line);
    // A whole write of the file succeeded: it and its folder are fine again.
    static void Succeeded(const std::filesystem::path& path);

    static bool Failing();
    // The line of the spell now running, or empty.
    static const std::string& Problem();
    // Counts the spells of failure in this run: the notice shows once per spell.
    static int Spell();

    static void Reset();

private:
    struct State {
        std::set<std::filesystem::path> failing;
        std::string problem;
        int spell = 0;
    };
    static State& S();
};

}  // namespace eng
