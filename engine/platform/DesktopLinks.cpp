/*
 * Checks an address, starts the opener program on it and later collects the finished processes.
 * Open keeps each started process id in children_, and Update must run from time to time to reap
 * them, or finished openers stay as zombies.
 */
#include "engine/platform/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/LinkPolicy.h"
#include "engine/platform/ServiceCalls.h"

extern char** environ;

namespace eng {

// One last pass that does not block: an opener still running is left to itself.
DesktopLinks::~DesktopLinks() { Update(0); }

bool DesktopLinks::Open(const std::string& address) {
    std::string why = LinkPolicy::Refusal(address);
    if (!why.empty()) {
        ServiceCalls::Record("links", Str("Open(", LinkPolicy::Printable(address), ") refused"));
        Log::Error(Str("links: refused to open \"", LinkPolicy::Printable(address), "\": ", why));
        return false;
    }
    ServiceCalls::Record("links", Str("Open(", address, ")"));
    // argv needs writable char pointers, hence the copies.
    std::string program = opener_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error(Str("links: could not start ", program, " for ", address, ": ", std::strerror(rc),
                       "; install xdg-utils to open links"));
        return false;
    }
    Log::Info(Str("links: opening ", address));
    children_.push_back(pid);
    return true;
}

void DesktopLinks::Update(double /*realSeconds*/) {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        pid_t done = ::waitpid(*it, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        if (done == *it && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Warning(Str("links: ", opener_, " exited with status ", WEXITSTATUS(status)));
        }
        // Also reached when waitpid fails with -1, so an id that cannot be waited for is not kept.
        it = children_.erase(it);
    }
}

}  // namespace eng
