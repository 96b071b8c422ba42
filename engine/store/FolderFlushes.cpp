/*
 * Chooses on each call between syncing a folder at once and queueing it. Flush reaches the queue
 * through the current engine's own FolderFlushes system, and the frame-end hook added by Attach
 * empties it with FlushAll.
 */
#include "engine/store/FolderFlushes.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace eng {
namespace {

// Best effort: makes the renames in the folder survive a power cut.
void FlushNow(const std::filesystem::path& folder) {
    // An empty path means the working folder, as for a file named without one.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Folders still queued when the system goes away are flushed here.
FolderFlushes::~FolderFlushes() { FlushAll(); }

void FolderFlushes::Attach(Engine& engine) {
    engine.AddHook(Phase::FrameEnd, "folder flushes", [this] { FlushAll(); });
}

void FolderFlushes::Flush(const std::filesystem::path& folder) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || !engine->InFrame()) {
        FlushNow(folder);
        return;
    }
    std::vector<std::filesystem::path>& folders = engine->System<FolderFlushes>().folders_;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

void FolderFlushes::FlushAll() {
    for (const std::filesystem::path& folder : folders_) FlushNow(folder);
    folders_.clear();
}

size_t FolderFlushes::Waiting() {
    Engine* engine = Engine::CurrentOrNull();
    const FolderFlushes* flushes = engine ? engine->FindSystem<FolderFlushes>() : nullptr;
    return flushes ? flushes->folders_.size() : 0;
}

}  // namespace eng
