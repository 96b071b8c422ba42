/*
 * Keeps one name for the whole process and builds environment variable names from it afresh on
 * each call.
 */
#include "engine/core/GameName.h"

#include <cctype>
#include <cstdlib>

namespace eng {
namespace {
std::string& Name() {
    static std::string name = "game";
    return name;
}
}  // namespace

void GameName::Set(std::string name) { Name() = std::move(name); }

const std::string& GameName::Get() { return Name(); }

std::string GameName::EnvVar(const char* suffix) {
    std::string out;
    // Any character but a letter or digit becomes '_': "my-game" with "DATA_DIR" gives
    // MY_GAME_DATA_DIR.
    for (char c : Name()) out += std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(c) : '_';
    return out + "_" + suffix;
}

const char* GameName::Env(const char* suffix) {
    const char* value = std::getenv(EnvVar(suffix).c_str());
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace eng
