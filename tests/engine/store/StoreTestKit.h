// Test helpers for the store: a throw-away data folder, a full disk, hand-made MS-NRBF bytes, and the
// real .NET-written streams kept in the shared test data.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/DataDir.h"

namespace storetest {

// A fresh data folder for one test; the log is emptied and kept quiet.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deskday-store-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        eng::DataDir::SetOverride(path_);
        eng::Log::SetEcho(false);
        eng::Log::Clear();
    }
    ~TempDataDir() {
        eng::DataDir::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Makes writes past `bytes` of one file fail, as on a full disk, until lifted or gone.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { Lift(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void Lift() {
        if (lifted_) return;
        lifted_ = true;
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit previous_{};
    void (*handler_)(int) = nullptr;
    bool lifted_ = false;
};

// Little-endian bytes built by hand, to make streams a normal writer never would.
class Bytes {
public:
    Bytes& U8(int v) {
        bytes_.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& I32(int32_t v) {
        for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
        return *this;
    }
    Bytes& F32(float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return I32(static_cast<int32_t>(bits));
    }
    Bytes& Text(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            U8((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
            n >>= 7;
        } while (n != 0);
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Text(name); }
    Bytes& IntArray(int32_t id, const std::vector<int32_t>& values) {
        U8(15).I32(id).I32(static_cast<int32_t>(values.size())).U8(8);
        for (int32_t v : values) I32(v);
        return *this;
    }
    Bytes& End() { return U8(11); }

    const std::vector<uint8_t>& Get() const { return bytes_; }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// The .NET-written streams: $DESKDAY_SHARED_DIR/testdata/nrbf, else ../shared beside the source
// tree. Empty when neither holds them (a plain clone); `missing` then names what was looked for.
inline std::filesystem::path FindRealStreams(std::string& missing) {
    std::vector<std::filesystem::path> tried;
    if (const char* shared = std::getenv("DESKDAY_SHARED_DIR"); shared != nullptr && shared[0] != '\0') {
        tried.push_back(std::filesystem::path(shared) / "testdata/nrbf");
    }
    tried.push_back(std::filesystem::path(DESKDAY_SOURCE_DIR "/../shared") / "testdata/nrbf");
    std::error_code ec;
    for (const auto& dir : tried) {
        if (std::filesystem::is_directory(dir, ec)) return dir;
    }
    missing = "the .NET test streams (testdata/nrbf): not in ";
    for (size_t i = 0; i < tried.size(); ++i) missing += (i ? " nor " : "") + tried[i].lexically_normal().string();
    missing += "; set DESKDAY_SHARED_DIR to the folder that holds testdata/";
    return {};
}

inline std::filesystem::path RealStreamsDir() {
    std::string missing;
    return FindRealStreams(missing);
}

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline size_t WarningsAndErrors() {
    return eng::Log::Count(eng::LogLevel::Warning) + eng::Log::Count(eng::LogLevel::Error);
}

}  // namespace storetest

// Skips the running test, in one line naming what is missing, when the real streams are not there.
#define DESKDAY_NEED_REAL_STREAMS()                                                 \
    do {                                                                            \
        std::string missing_;                                                       \
        if (storetest::FindRealStreams(missing_).empty()) GTEST_SKIP() << missing_; \
    } while (false)
