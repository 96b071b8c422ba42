/*
 * Finds and checks JSON for the asset loaders. LoadIfKind decides whether a file belongs to the
 * calling loader, and Parse does the same job for text already in memory; both log syntax errors
 * themselves. The value readers throw ContentError instead, with a path built up by the caller:
 * Keys passes "[2]" style suffixes to Number, so a message names the exact element. The "Or"
 * readers use the fallback only when the key is absent; a present value of the wrong type is an
 * error.
 */
#include "engine/animation/AssetFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/scene/ContentFiles.h"

namespace eng::asset {
namespace {
// True when the text declares "asset": "<kind>" somewhere; cheap enough to run before parsing.
bool DeclaresKind(const std::string& text, const std::string& kind) {
    const std::string key = "\"asset\"";
    // A plain text search, since the file could not be parsed. A hit that is not followed by a
    // colon is a value rather than a key, and the search goes on from the next character.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        size_t i = at + key.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] != ':') continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // The quotes are part of the comparison, hence the 2 extra characters: for AnimationClip
        // it compares 15, and a longer kind that merely starts with that word does not match.
        if (text.compare(i, kind.size() + 2, "\"" + kind + "\"") == 0) return true;
    }
    return false;
}
}  // namespace

std::shared_ptr<const nlohmann::json> LoadIfKind(const std::string& path, const std::string& kind) {
    if (!ContentFiles::CheckPath(path).empty()) return nullptr;
    const std::string file = Resources::ResourceFile(path);
    std::shared_ptr<const nlohmann::json> j;
    try {
        j = ContentFiles::Read(file);
    } catch (const ContentError& e) {
        // Only the loader of the kind the broken file declares reports it.
        std::ifstream in(file, std::ios::binary);
        // The raw text is read again because the failed parse left no document to look in. Without
        // the kind test below, every loader that tries this path would log the same error.
        std::ostringstream text;
        text << in.rdbuf();
        if (!DeclaresKind(text.str(), kind)) return nullptr;
        Log::Error(Str(e.what(), "; fix the syntax at the place named"));
        // A JSON null inside a valid pointer tells the loader that the file was its own and the
        // error is already reported, unlike the null pointer returned for other files.
        return std::make_shared<const nlohmann::json>();
    }
    if (!j || !j->is_object()) return nullptr;
    auto declared = j->find("asset");
    // A value that is not a string compares unequal to the kind, so it counts as another file
    // rather than an error.
    if (declared == j->end() || *declared != kind) return nullptr;
    return j;
}

std::shared_ptr<const nlohmann::json> Parse(const std::string& text, const std::string& where) {
    try {
        return std::make_shared<const nlohmann::json>(ContentFiles::Parse(text, where));
    } catch (const ContentError& e) {
        Log::Error(Str(e.what(), "; fix the syntax at the place named"));
        return nullptr;
    }
}

float Number(const nlohmann::json& j, const std::string& at) {
    if (!j.is_number()) throw ContentError(at + " should be a number, not " + j.dump());
    const double v = j.get<double>();
    // The range is checked on the double, before narrowing: 1e39 is a finite double but exceeds
    // the largest float, about 3.4e38, so it is refused.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        throw ContentError(at + " is not a finite number a float holds");
    return static_cast<float>(v);
}

float NumberOr(const nlohmann::json& object, const char* key, float fallback, const std::string& at) {
    auto it = object.find(key);
    return it == object.end() ? fallback : Number(*it, at + "." + key);
}

std::string StringOr(const nlohmann::json& object, const char* key, const std::string& fallback,
                     const std::string& at) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) throw ContentError(at + "." + key + " should be a string, not " + it->dump());
    return it->get<std::string>();
}

bool BoolOr(const nlohmann::json& object, const char* key, bool fallback, const std::string& at) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) throw ContentError(at + "." + key + " should be true or false, not " + it->dump());
    return it->get<bool>();
}

glm::vec3 Vec3(const nlohmann::json& j, const std::string& at) {
    if (!j.is_array() || j.size() != 3) throw ContentError(at + " should be [x, y, z], not " + j.dump());
    return {Number(j[0], at + "[0]"), Number(j[1], at + "[1]"), Number(j[2], at + "[2]")};
}

std::vector<Vec3Key> Keys(const nlohmann::json& j, const std::string& at) {
    if (!j.is_array()) throw ContentError(at + " should be a list of [time, x, y, z] keys");
    std::vector<Vec3Key> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string here = at + "[" + std::to_string(i) + "]";
        const auto& k = j[i];
        if (!k.is_array() || k.size() != 4) throw ContentError(here + " should be [time, x, y, z], not " + k.dump());
        float t = Number(k[0], here + "[0]");
        if (t < 0) throw ContentError(here + " has a negative time");
        keys.push_back({t, {Number(k[1], here + "[1]"), Number(k[2], here + "[2]"), Number(k[3], here + "[3]")}});
    }
    // Stable, so keys with equal times keep their file order: times 1, 0, 1 become 0, then the
    // first 1, then the second. An empty list gives no keys.
    std::stable_sort(keys.begin(), keys.end(), [](const Vec3Key& a, const Vec3Key& b) { return a.time < b.time; });
    return keys;
}

void OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed, const std::string& at) {
    // Callers run this before reading fields, so it is also their check that the value is an
    // object at all.
    if (!object.is_object()) throw ContentError(at + " should be an object, not " + object.dump());
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
        if (!known) {
            std::string list;
            for (const char* k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
            throw ContentError(at + " has an unknown field \"" + it.key() + "\" (known: " + list + ")");
        }
    }
}

}  // namespace eng::asset
