#include "engine/store/DataDir.h"

#include <cstdlib>

#include "engine/core/GameName.h"

namespace eng {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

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

void DataDir::SetOverride(const std::filesystem::path& path) { Override() = path; }

}  // namespace eng
