// The folder flushes of safe writes made while a frame or a scene load runs wait for the end of that
// frame (its frame-end phase, or the next frame's for a write made after it), and each folder is
// flushed once for all the files renamed in it meanwhile. The write itself (the flushed temporary file
// renamed over the old one) happens at once and its caller gets its real outcome; only the durability
// of the rename against a power cut waits, up to a frame, and the file then holds the old or the new
// bytes, never a mix. Writes outside frames flush their folder at once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class FolderFlushes : public EngineSystem {
public:
    ~FolderFlushes() override;
    void Attach(Engine& engine) override;

    // Flushes the folder now, or at the frame's end when the current engine is inside a frame or a
    // scene load.
    static void Flush(const std::filesystem::path& folder);
    // Flushes every folder that waits.
    void FlushAll();
    // How many folders wait for the current engine's frame end.
    static size_t Waiting();

private:
    std::vector<std::filesystem::path> folders_;  // in first-write order, each once
};

}  // namespace eng
