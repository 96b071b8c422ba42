#include "engine/platform/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

void JsonLinesFile::SetDirectory(const std::filesystem::path& directory) {
    directory_ = directory;
    warned_ = false;
}

std::filesystem::path JsonLinesFile::Path() const {
    return directory_.empty() ? std::filesystem::path() : directory_ / fileName_;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    lines_.push_back(text);
    if (directory_.empty()) {
        if (!warned_) Log::Info(Str(fileName_, ": no data directory set; events kept in memory only"));
        warned_ = true;
        return;
    }
    text += '\n';
    std::filesystem::path path = Path();
    // O_APPEND with one write keeps each line whole even if two writers share the file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok && !warned_) {
        Log::Error(Str("cannot append to ", path.string(), ": ", std::strerror(errno),
                       "; check that the data directory exists and is writable"));
        warned_ = true;
    }
}

}  // namespace eng
