// The name of the game the engine runs, given by the app at start-up (the engine knows no game by
// itself): it names the data folder and prefixes the environment variables that move folders
// ("deskday" -> DESKDAY_DATA_DIR). Limits: set it before the first file is read or written; until
// then the name is "game".
#pragma once

#include <string>

namespace eng {

class GameName {
public:
    static void Set(std::string name);
    static const std::string& Get();
    // The environment variable `<NAME>_<suffix>`, the name in capitals: EnvVar("DATA_DIR").
    static std::string EnvVar(const char* suffix);
    // Its value, or null when unset or empty.
    static const char* Env(const char* suffix);
};

}  // namespace eng
