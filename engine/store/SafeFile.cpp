#include "engine/store/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/FolderFlushes.h"
#include "engine/store/StoreStatus.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxSetAside = 1000;

std::string ErrnoText(int error) { return std::strerror(error); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

// Writes the bytes to a new file and flushes them to the disk. On failure the file is removed.
bool WriteFlushed(const fs::path& file, std::span<const uint8_t> bytes, std::string& error) {
    // O_EXCL with O_NOFOLLOW: the bytes go into a new file of our own, never through a link.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Str("cannot create ", file.string(), ": ", ErrnoText(errno));
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Str("cannot write ", file.string(), ": ", ErrnoText(n < 0 ? errno : ENOSPC));
            ::close(fd);
            ::unlink(file.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = Str("cannot flush ", file.string(), ": ", ErrnoText(errno));
        ::close(fd);
        ::unlink(file.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = Str("cannot close ", file.string(), ": ", ErrnoText(errno));
        ::unlink(file.c_str());
        return false;
    }
    return true;
}

// What a crash can leave at the temporary name: our own half-written file is removed; anything else
// (a folder, a link, a pipe) is not ours to delete and is moved aside.
bool ClearTemporary(const fs::path& temp, std::string& error) {
    struct stat info {};
    if (::lstat(temp.c_str(), &info) != 0) return true;
    if (S_ISREG(info.st_mode)) {
        if (::unlink(temp.c_str()) == 0 || errno == ENOENT) return true;
        error = Str("cannot remove the leftover ", temp.string(), ": ", ErrnoText(errno));
        return false;
    }
    const std::optional<fs::path> aside = SafeFile::SetAside(temp, "stray");
    if (!aside) {
        error = Str(temp.string(), " is in the way of the temporary file and cannot be moved aside");
        return false;
    }
    Log::Warning(Str("Moved ", temp.string(), " (", KindOf(info.st_mode), ") aside as ", aside->string(),
                     "; it stood where a temporary file is written"));
    return true;
}

// Keeps the current file as "<name>.bak". A hard link leaves the file itself in place throughout;
// where links are not allowed, a flushed copy does the same job.
void KeepBackup(const fs::path& file) {
    const fs::path backup = SafeFile::BackupPath(file);
    if (const char* kind = SafeFile::NotAFile(backup)) {
        Log::Warning(Str("Could not keep a backup of ", file.string(), ": ", backup.string(), " is ", kind,
                         ", not a regular file, and is left as it is; the save goes on without one"));
        return;
    }
    ::unlink(backup.c_str());
    if (::link(file.c_str(), backup.c_str()) == 0) return;
    const FileBytes current = SafeFile::Read(file, size_t{64} << 20);
    std::string error;
    const fs::path temp = WithSuffix(backup, ".tmp");
    if (!current.Ok() || !ClearTemporary(temp, error) || !WriteFlushed(temp, current.bytes, error) ||
        ::rename(temp.c_str(), backup.c_str()) != 0) {
        ::unlink(temp.c_str());
        Log::Warning(Str("Could not keep a backup of ", file.string(), "; the save goes on without one"));
    }
}

// The files this process wrote and flushed, as they stood after the rename: while a file is still
// that one (same inode, size and change times), its bytes are on the disk and need no new flush.
// A flush of a file that is clean costs little on its own, but one after a rename whose folder flush
// waits for the frame end makes the file system commit at once, which on a busy disk is the
// slowest step of the start.
struct Written {
    dev_t device;
    ino_t inode;
    off_t size;
    int64_t modified, changed;  // nanoseconds
};
Written IdentityOf(const struct stat& info) {
    const auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
    return {info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}
bool operator==(const Written& a, const Written& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}
std::mutex gWrittenLock;
std::unordered_map<std::string, Written>& WrittenFiles() {
    static std::unordered_map<std::string, Written> files;
    return files;
}
void NoteFlushed(const fs::path& file) {
    struct stat info {};
    std::lock_guard lock(gWrittenLock);
    if (::lstat(file.c_str(), &info) == 0)
        WrittenFiles()[file.string()] = IdentityOf(info);
    else
        WrittenFiles().erase(file.string());
}
bool FlushedByUs(const fs::path& file, const struct stat& info) {
    std::lock_guard lock(gWrittenLock);
    auto it = WrittenFiles().find(file.string());
    return it != WrittenFiles().end() && it->second == IdentityOf(info);
}

// True when the file already holds exactly these bytes, flushed to the disk: the start saves the same
// files with the same bytes several times, and each real write costs a flush of its own.
bool HoldsFlushed(const fs::path& file, std::span<const uint8_t> bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) == bytes.size();
    if (same) {
        std::vector<uint8_t> held(bytes.size() + 1);
        size_t done = 0;
        for (;;) {
            const ssize_t n = ::read(fd, held.data() + done, held.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                same = n == 0;
                break;
            }
            done += static_cast<size_t>(n);
            if (done == held.size()) break;
        }
        same = same && done == bytes.size() && std::equal(bytes.begin(), bytes.end(), held.begin());
    }
    // A file someone else wrote may not be on the disk yet.
    same = same && (FlushedByUs(file, info) || ::fsync(fd) == 0);
    ::close(fd);
    return same;
}

bool Replace(const fs::path& file, std::span<const uint8_t> bytes, bool keepBackup) {
    const auto fail = [&](const std::string& why) {
        StoreStatus::Failed(file, Str("Could not write ", file.string(), ": ", why, "; the previous file is kept"));
        return false;
    };
    try {
        std::error_code ec;
        const fs::path folder = file.parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) return fail(Str("cannot create the folder ", folder.string(), ": ", ec.message()));
        // Only a regular file is replaced: a link, pipe or device there stays what it is.
        if (const char* kind = SafeFile::NotAFile(file)) {
            return fail(Str("it is ", kind, ", not a regular file, and is left as it is"));
        }
        // Nothing to replace: the file and its backup stay as they are.
        if (HoldsFlushed(file, bytes)) {
            StoreStatus::Succeeded(file);
            return true;
        }
        const fs::path temp = WithSuffix(file, ".tmp");
        std::string error;
        if (!ClearTemporary(temp, error) || !WriteFlushed(temp, bytes, error)) return fail(error);
        if (keepBackup && SafeFile::Exists(file)) KeepBackup(file);
        if (::rename(temp.c_str(), file.c_str()) != 0) {
            const int renameError = errno;
            ::unlink(temp.c_str());
            return fail(Str("cannot rename ", temp.string(), " over it: ", ErrnoText(renameError)));
        }
        NoteFlushed(file);
        FolderFlushes::Flush(folder);
        StoreStatus::Succeeded(file);
        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace

bool SafeFile::Write(const fs::path& file, std::span<const uint8_t> bytes) { return Replace(file, bytes, true); }

bool SafeFile::WriteOutput(const fs::path& file, std::span<const uint8_t> bytes) { return Replace(file, bytes, false); }

bool SafeFile::Write(const fs::path& file, std::string_view text) {
    return Write(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

FileBytes SafeFile::Read(const fs::path& file, size_t maxBytes) {
    FileBytes out;
    try {
        // Only regular files are opened, non-blocking and not through a link: a pipe or a device
        // there must not hang the start.
        if (const char* kind = NotAFile(file)) {
            out.status = ReadStatus::NotAFile;
            out.error = Str("it is ", kind, ", not a regular file");
            return out;
        }
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int openError = errno;
            // A name under something that is not a folder cannot exist either.
            out.status = openError == ENOENT || openError == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
            out.error = Str("cannot open: ", ErrnoText(openError));
            return out;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            out.status = ReadStatus::NotAFile;
            out.error = Str("it is ", KindOf(info.st_mode), ", not a regular file");
            ::close(fd);
            return out;
        }
        if (static_cast<uint64_t>(info.st_size) > maxBytes) {
            out.status = ReadStatus::TooLarge;
            out.error = Str(info.st_size, " bytes is over the cap of ", maxBytes);
            ::close(fd);
            return out;
        }
        // Read until the end rather than trusting the size: the file may change under us.
        std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size) + 1);
        size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (bytes.size() > maxBytes) {
                    out.status = ReadStatus::TooLarge;
                    out.error = Str("more than ", maxBytes, " bytes");
                    ::close(fd);
                    return out;
                }
                bytes.resize(bytes.size() * 2);
            }
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = Str("cannot read: ", ErrnoText(errno));
                ::close(fd);
                return out;
            }
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        ::close(fd);
        if (done > maxBytes) {
            out.status = ReadStatus::TooLarge;
            out.error = Str("more than ", maxBytes, " bytes");
            return out;
        }
        bytes.resize(done);
        out.bytes = std::move(bytes);
        out.status = ReadStatus::Ok;
    } catch (const std::exception& e) {
        out.status = ReadStatus::Failed;
        out.error = e.what();
    }
    return out;
}

const char* SafeFile::NotAFile(const fs::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return nullptr;
    return KindOf(info.st_mode);
}

bool SafeFile::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

fs::path SafeFile::BackupPath(const fs::path& file) { return WithSuffix(file, ".bak"); }

std::optional<fs::path> SafeFile::SetAside(const fs::path& file, std::string_view tag) {
    try {
        for (int n = 1; n <= kMaxSetAside; ++n) {
            const fs::path target = WithSuffix(file, Str(".", tag, "-", n));
            // lstat: a dangling link still takes the name.
            struct stat taken {};
            if (::lstat(target.c_str(), &taken) == 0 || errno != ENOENT) continue;
            // link + unlink rather than rename, so an existing name is never replaced.
            if (::link(file.c_str(), target.c_str()) == 0) {
                ::unlink(file.c_str());
                return target;
            }
            if (errno == EEXIST) continue;
            if (::rename(file.c_str(), target.c_str()) == 0) return target;
            return std::nullopt;
        }
    } catch (const std::exception&) {}
    return std::nullopt;
}

}  // namespace eng
