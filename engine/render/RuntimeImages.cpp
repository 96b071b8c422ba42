/*
 * Holds a process-wide map from generated paths to shared images. Add writes it and Find reads it,
 * while Remove and a statics reset take entries out and move on the counter behind RemovedCount.
 */
#include "engine/render/RuntimeImages.h"

#include <unordered_map>

#include "engine/core/Statics.h"

namespace eng {
namespace {
constexpr std::string_view kPrefix = "runtime/";

struct State {
    std::unordered_map<std::string, std::shared_ptr<const Image>> images;
    uint64_t next = 1;
    uint64_t removed = 0;
};

State& S() {
    static State state;
    return state;
}

const bool kReset = Statics::OnReset([] {
    S().images.clear();
    // The path counter is not reset, so a path kept from before cannot come to name a later
    // picture.
    ++S().removed;
});
}  // namespace

std::string RuntimeImages::Add(std::shared_ptr<const Image> image) {
    std::string path = std::string(kPrefix) + std::to_string(S().next++);
    // A null image still uses up a number; Find then answers null for its path.
    if (image) S().images[path] = std::move(image);
    return path;
}

void RuntimeImages::Remove(const std::string& path) {
    if (S().images.erase(path) > 0) ++S().removed;
}

std::shared_ptr<const Image> RuntimeImages::Find(const std::string& path) {
    auto it = S().images.find(path);
    return it == S().images.end() ? nullptr : it->second;
}

bool RuntimeImages::IsRuntimePath(std::string_view path) { return path.starts_with(kPrefix); }

uint64_t RuntimeImages::RemovedCount() { return S().removed; }

}  // namespace eng
