/*
 * Works out where saved data goes and tests that the place is usable. Path looks the answer up
 * again on each call, so a new override or environment value takes effect at once. Prepare creates
 * that folder, probes it and hands a failure to StoreStatus, which SetOverride clears for the new
 * folder.
 */
#include "engine/store/DataDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

#include "engine/core/GameName.h"
#include "engine/core/Log.h"
#include "engine/store/StoreStatus.h"

namespace eng {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

// A variable set to an empty string counts as unset, so Path moves on to the next choice.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path DataDir::Path() {
    if (!Override().empty()) return Override();
    if (const char* dir = GameName::Env("DATA_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / GameName::Get();
    }
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share" / GameName::Get();
    // No home at all (a stripped-down service account): keep the data beside the working folder.
    return "." + GameName::Get();
}

void DataDir::SetOverride(const std::filesystem::path& path) {
    Override() = path;
    StoreStatus::Reset();
}

bool DataDir::Prepare() {
    const std::filesystem::path folder = Path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string problem;
    if (ec) {
        problem = Str("cannot create it: ", ec.message());
    } else if (!std::filesystem::is_directory(folder, ec)) {
        problem = "it is not a folder";
    } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        problem = Str("cannot write in it: ", std::strerror(errno));
    }
    if (problem.empty()) return true;
    // Reached with the first problem found; the checks are chained so a later one cannot replace
    // it.
    StoreStatus::Failed(folder, Str("The data folder ", folder.string(), " cannot be used (", problem,
                                    "); the game plays on from memory"));
    return false;
}

}  // namespace eng
