// The folder the game keeps its save and stored settings in. In order: the path set by the app
// (--data-dir), the environment variable <NAME>_DATA_DIR, $XDG_DATA_HOME/<name>, then
// ~/.local/share/<name>, with the game's name from GameName. The folder is created by Prepare at the
// start, else by the first safe write into it. Limits: main thread only; a relative XDG_DATA_HOME is
// ignored, as the XDG rules say.
#pragma once

#include <filesystem>

namespace eng {

class DataDir {
public:
    static std::filesystem::path Path();
    // An empty path drops the override. A new folder starts with a clean StoreStatus.
    static void SetOverride(const std::filesystem::path& path);
    // Makes the folder and checks that files can be made in it. When not, says so once through
    // StoreStatus (the game then plays on from memory) and returns false.
    static bool Prepare();
};

}  // namespace eng
