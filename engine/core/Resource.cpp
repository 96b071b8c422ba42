/*
 * Looks assets up by path in a shared cache, asks the registered loaders on a miss, and builds
 * file names under the content root. LoadAny and Exists follow the same route and fill the same
 * cache, which Register can also fill without a loader. The cache, the loader list and the root
 * settings live in function statics, made on first use.
 */
#include "engine/core/Resource.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameName.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
struct ResourceState {
    std::vector<std::pair<std::string, Resources::Loader>> loaders;
    std::unordered_map<std::string, std::shared_ptr<Resource>> cache;
};
ResourceState& State() {
    static ResourceState s;
    return s;
}
std::shared_ptr<Resource> TryLoaders(const std::string& path) {
    for (auto& [name, loader] : State().loaders) {
        if (auto r = loader(path)) {
            if (r->Path().empty()) r->SetPath(path);
            return r;
        }
    }
    return nullptr;
}
}  // namespace

void Resources::AddLoader(std::string name, Loader loader) {
    // Adding under a name already in use replaces that loader and moves it to the end of the
    // order.
    RemoveLoader(name);
    State().loaders.emplace_back(std::move(name), std::move(loader));
}

void Resources::RemoveLoader(const std::string& name) {
    auto& l = State().loaders;
    std::erase_if(l, [&](const auto& p) { return p.first == name; });
}

void Resources::Register(const std::string& path, std::shared_ptr<Resource> resource) {
    if (resource && resource->Path().empty()) resource->SetPath(path);
    // A null resource leaves an entry that LoadAny and Exists treat as a miss, so the loaders are
    // asked again.
    State().cache[path] = std::move(resource);
}

std::shared_ptr<Resource> Resources::LoadAny(const std::string& path) {
    auto& cache = State().cache;
    if (auto it = cache.find(path); it != cache.end() && it->second) return it->second;
    auto r = TryLoaders(path);
    if (!r) {
        Log::Error(Str("resource \"", path, "\" not found"));
        return nullptr;
    }
    // Looked up afresh by path, since a loader may load other resources and rehash the map, which
    // would invalidate the iterator. A failed load is not stored, so the next call tries the
    // loaders again.
    cache[path] = r;
    return r;
}

bool Resources::Exists(const std::string& path) {
    auto& cache = State().cache;
    if (auto it = cache.find(path); it != cache.end() && it->second) return true;
    auto r = TryLoaders(path);
    if (r) cache[path] = r;
    return r != nullptr;
}

void Resources::ClearCache() { State().cache.clear(); }

namespace {
struct Roots {
    std::string set;       // SetContentRoot
    std::string fallback;  // SetDefaultContentRoot
    std::string current;
};
Roots& RootState() {
    static Roots roots;
    return roots;
}
// Chosen anew on each call, so a changed setting takes effect at once. The reference is to
// `current`, which the next call overwrites.
const std::string& Root() {
    Roots& r = RootState();
    if (!r.set.empty()) {
        r.current = r.set;
    } else if (const char* env = GameName::Env("CONTENT_DIR")) {
        r.current = env;
    } else {
        r.current = r.fallback.empty() ? std::string("content") : r.fallback;
    }
    return r.current;
}
}  // namespace

void Resources::SetContentRoot(std::string root) { RootState().set = std::move(root); }
void Resources::SetDefaultContentRoot(std::string root) { RootState().fallback = std::move(root); }
const std::string& Resources::ContentRoot() { return Root(); }

std::string Resources::ResourceFile(const std::string& path, const std::string& extension) {
    return Root() + "/resources/" + path + extension;
}

std::string Resources::SceneFile(const std::string& name) { return Root() + "/scenes/" + name + ".json"; }

void Resources::WrongType(const std::string& path) {
    Log::Error(Str("resource \"", path, "\" is not of the kind asked for"));
}

}  // namespace eng
