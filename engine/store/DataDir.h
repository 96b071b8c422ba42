// The folder the game keeps its save and stored settings in. In order: the path set by the app
// (--data-dir), the environment variable <NAME>_DATA_DIR, $XDG_DATA_HOME/<name>, then
// ~/.local/share/<name>, with the game's name from GameName. The folder is created by the first safe write into it.
// Limits: main thread only; a relative XDG_DATA_HOME is ignored, as the XDG rules say.
#pragma once

#include <filesystem>

namespace eng {

class DataDir {
public:
    static std::filesystem::path Path();
    // An empty path drops the override.
    static void SetOverride(const std::filesystem::path& path);
};

}  // namespace eng
