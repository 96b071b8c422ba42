// The settings fuzz target is built without the engine, so there is no frame for a folder flush to
// wait for: the writes it makes flush their folder at once (as they do outside a frame).
#include <fcntl.h>
#include <unistd.h>

#include "engine/store/FolderFlushes.h"

namespace eng {

void FolderFlushes::Flush(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace eng
