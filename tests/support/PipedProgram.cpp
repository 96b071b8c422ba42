/*
 * Starts the program as a child process with one pipe into its input and one out of its output,
 * and talks to it line by line. Send writes commands, ReadLine collects output in a buffer until a
 * full line is there, and Finish closes the input, reaps the child and resets the handles. If a
 * pipe or the fork fails, pid_ stays at -1, which Started reports.
 */
#include "tests/support/PipedProgram.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/ProgramRun.h"

namespace {
using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
}  // namespace

PipedProgram::PipedProgram(const std::filesystem::path& folder, const std::string& arguments) {
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]), close(in[1]);
        return;
    }
    const std::string program = ProgramRun::Program().string();
    // `exec` makes the shell become the program, so pid_ is the program itself and a kill in
    // Finish reaches it. The arguments are not quoted, so the shell splits them into words.
    // run.log is relative and lands in the folder entered by chdir.
    const std::string command =
        "exec '" + program + "' --headless --data-dir data --play - " + arguments + " 2> run.log";
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // After dup2 the originals are spare. If the child kept in[1] open, it would never see the
        // end of its own input.
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the test process's exit
        // handlers or flushing its copied output buffers.
        _exit(127);
    }
    // The parent must drop its copy of out[1], or reading would not end when the program exits.
    close(in[0]), close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
    // This setting holds for the whole test process, not just this object.
    std::signal(SIGPIPE, SIG_IGN);  // a program that died shows as a failed Send, not a killed test
}

PipedProgram::~PipedProgram() {
    if (pid_ > 0) Finish(5);
}

bool PipedProgram::Send(const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    // write may take only part of the text, so the loop goes on from where it stopped.
    while (toProgram_ >= 0 && done < text.size()) {
        const ssize_t n = write(toProgram_, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return toProgram_ >= 0;
}

std::optional<std::string> PipedProgram::ReadLine(double timeout) {
    const auto start = Clock::now();
    for (;;) {
        // One read can bring several lines; the rest wait in pending_ and are served first,
        // without touching the pipe.
        if (const size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const double left = timeout - SecondsSince(start);
        if (fromProgram_ < 0 || left <= 0) return std::nullopt;
        pollfd p{fromProgram_, POLLIN, 0};
        // The extra millisecond keeps a remainder such as 0.0004 s from becoming 0 and spinning. A
        // time-out or an interrupted poll goes round again, where the time left is checked.
        if (poll(&p, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        char buffer[65536];
        const ssize_t n = read(fromProgram_, buffer, sizeof buffer);
        // At the end of output an unfinished last line stays in pending_ and is not returned.
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

nlohmann::json PipedProgram::Dump(double timeout) {
    if (!Send("dump -")) return nlohmann::json::value_t::discarded;
    const auto line = ReadLine(timeout);
    // The `false` turns exceptions off, so a malformed line also yields a discarded value.
    return line ? nlohmann::json::parse(*line, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
}

int PipedProgram::Finish(double timeout) {
    if (pid_ <= 0) return -1;
    // End of input comes first, as the program's cue that no more commands follow.
    if (toProgram_ >= 0) close(toProgram_), toProgram_ = -1;
    const auto start = Clock::now();
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (SecondsSince(start) > timeout) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            // Marks the killed case, so the last line returns -1 instead of reading a status.
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Its output stays open until it has exited, so that late writes do not meet a closed pipe.
    if (fromProgram_ >= 0) close(fromProgram_), fromProgram_ = -1;
    pid_ = -1;
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
