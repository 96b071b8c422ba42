#include "engine/platform/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/StoreStatus.h"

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
    // O_APPEND with one write keeps each line whole even if two writers share the file. Only a
    // regular file takes the line: a pipe there must not block the game, nor a link lead elsewhere.
    std::string why;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) why = std::strerror(errno);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) why = "it is not a regular file";
    if (fd >= 0 && why.empty() && ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        why = std::strerror(errno);
    }
    if (fd >= 0 && ::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty() && !warned_) {
        StoreStatus::Failed(path, Str("cannot append to ", path.string(), ": ", why,
                                      "; check that the data directory exists and is writable"));
        warned_ = true;
    }
}

}  // namespace eng
