#include "engine/scene/TextAsset.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ContentFiles.h"

namespace eng {
namespace {
// The file's text, or nothing when it is missing or too large (the latter logged).
std::optional<std::string> ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    if (static_cast<size_t>(size) > TextAsset::kMaxBytes) {
        Log::Error(Str(file, ": ", size, " bytes is more than a text asset may hold (", TextAsset::kMaxBytes,
                       "); not loaded"));
        return std::nullopt;
    }
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A typed engine asset names its kind in a top-level "asset" key; those are left to their loaders.
bool IsTypedAsset(const std::string& text) {
    if (text.find("\"asset\"") == std::string::npos) return false;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    return j.is_object() && j.contains("asset");
}

const bool kLoaderRegistered = [] {
    Resources::AddLoader("text assets", [](const std::string& path) -> std::shared_ptr<Resource> {
        if (!ContentFiles::CheckPath(path).empty()) return nullptr;  // outside the content folder
        if (auto text = ReadText(Resources::ResourceFile(path, ".txt"))) return std::make_shared<TextAsset>(*text);
        auto json = ReadText(Resources::ResourceFile(path));
        if (!json || IsTypedAsset(*json)) return nullptr;
        return std::make_shared<TextAsset>(std::move(*json));
    });
    return true;
}();
}  // namespace
}  // namespace eng
