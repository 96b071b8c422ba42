// The shipped program run headless with `--play -`, driven over pipes as a tool outside the project
// drives it: send a command line, read what it writes to standard output (one line per `dump -`).
// The log goes to run.log in the run's folder. Limits: POSIX only; a read waits at most `timeout`
// seconds of wall time, so a stuck program fails the test instead of hanging it.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class PipedProgram {
public:
    // Starts the program in `folder` with its data folder `folder`/data and `arguments` after
    // `--headless --data-dir data --play -`.
    PipedProgram(const std::filesystem::path& folder, const std::string& arguments = {});
    ~PipedProgram();
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    // Writes one command line; false once the program has closed its input.
    bool Send(const std::string& line);
    // The next line of its standard output; nothing at its end or after `timeout` seconds.
    std::optional<std::string> ReadLine(double timeout = 60);
    // Sends "dump -" and reads the line back as JSON; a discarded value if it did not come.
    nlohmann::json Dump(double timeout = 60);
    // Closes its input and waits for it to exit; its exit code, or -1 if it had to be killed.
    int Finish(double timeout = 60);

private:
    pid_t pid_ = -1;
    int toProgram_ = -1, fromProgram_ = -1;
    std::string pending_;
};
