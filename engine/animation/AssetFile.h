// Reading the engine's JSON asset files (controllers, clips, timelines): each file names its kind in
// a top-level "asset" field, so several loaders can share the resources folder. Files are read
// through the content files' cache and path rule (ContentFiles), comments allowed. Helpers for the
// small arrays the formats use ([x, y, z], [t, x, y, z]) throw ContentError with a readable path
// to the bad value; the loaders turn it into one log line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/ContentError.h"

namespace eng {

struct Vec3Key {
    float time = 0;
    glm::vec3 value{0.0f};
};

namespace asset {

// The parsed file of resource `path` when it exists and its top-level "asset" is `kind`; null when
// it is some other file or the path breaks the content path rule. A file that declares the kind
// but does not parse is logged and gives a null document.
std::shared_ptr<const nlohmann::json> LoadIfKind(const std::string& path, const std::string& kind);
// Parses with comments allowed; on failure logs "<where>: <what>" and returns null.
std::shared_ptr<const nlohmann::json> Parse(const std::string& text, const std::string& where);

float Number(const nlohmann::json& j, const std::string& at);
float NumberOr(const nlohmann::json& object, const char* key, float fallback, const std::string& at);
std::string StringOr(const nlohmann::json& object, const char* key, const std::string& fallback, const std::string& at);
bool BoolOr(const nlohmann::json& object, const char* key, bool fallback, const std::string& at);
glm::vec3 Vec3(const nlohmann::json& j, const std::string& at);
// [[t, x, y, z], ...] sorted by time.
std::vector<Vec3Key> Keys(const nlohmann::json& j, const std::string& at);
// Refuses fields the format does not know, so a misspelt key is caught at load.
void OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed, const std::string& at);

}  // namespace asset
}  // namespace eng
