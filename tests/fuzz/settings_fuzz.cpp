// libFuzzer entry over the stored settings reader: any file content is read or refused without a
// crash, and what is kept reads back the same after a save.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"

namespace {
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        const char* shm = "/dev/shm";
        const std::filesystem::path base = std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
        std::filesystem::path f = base / ("deskday-settings-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetEcho(false), true);
    (void)quiet;
    eng::Log::Clear();
    const std::filesystem::path file = Folder() / "settings.json";
    std::error_code ec;
    for (const char* name : {"settings.json", "settings.json.bak", "settings.json.bad-1"}) {
        std::filesystem::remove(Folder() / name, ec);
    }
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::Settings first(file);
    first.SetInt("FuzzProbe", 1);  // a save of whatever was kept
    eng::Settings second(file);
    if (second.GetInt("FuzzProbe") != 1) std::abort();
    return 0;
}
