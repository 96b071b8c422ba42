// Whole-file reads and crash-safe whole-file writes. A write goes to "<name>.tmp" in the same folder,
// is flushed to the disk, and is renamed over the file, so the file always holds either the old or the
// new bytes, never a mix; the file it replaces is kept as "<name>.bak" (a file that already holds the
// same bytes is left as it is, and so is its backup). Only regular files are read or
// replaced: a link, pipe, device or folder at the name is refused and left as it is, and what stands
// at the temporary name is moved aside. A file that cannot be used can be set aside as
// "<name>.<tag>-<n>". Failures of files in the data folder go through StoreStatus (said once). During
// a frame the folder's own flush waits for the frame's end (FolderFlushes.h); the outcome does not.
// Limits: POSIX only; one writer per file at a time; no exception leaves these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ReadStatus { Ok, Missing, TooLarge, NotAFile, Failed };

struct FileBytes {
    ReadStatus status = ReadStatus::Failed;
    std::vector<uint8_t> bytes;
    std::string error;  // why, when the status is not Ok

    bool Ok() const { return status == ReadStatus::Ok; }
};

class SafeFile {
public:
    // Logs one line (said once per spell for the data folder) and returns false on failure; the file
    // is then as it was before.
    static bool Write(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    static bool Write(const std::filesystem::path& file, std::string_view text);
    // The same for tool output (screenshots): every check and the rename, but no backup is kept.
    static bool WriteOutput(const std::filesystem::path& file, std::span<const uint8_t> bytes);

    // Never logs: a missing file is often normal, and the caller knows what the file is for.
    static FileBytes Read(const std::filesystem::path& file, size_t maxBytes);

    static bool Exists(const std::filesystem::path& file);
    // What stands at the name when it is not a regular file ("a named pipe", "a symbolic link", ...);
    // null for a regular file or nothing at all.
    static const char* NotAFile(const std::filesystem::path& file);
    static std::filesystem::path BackupPath(const std::filesystem::path& file);

    // Renames the file to the first free "<name>.<tag>-<n>" beside it and returns that path,
    // or nothing when it could not (the file is then left where it was).
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view tag);
};

}  // namespace eng
