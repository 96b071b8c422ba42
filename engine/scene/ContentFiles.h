// Content files as parsed JSON (comments allowed, nesting capped), cached by file path so a level
// built twice is parsed once: scenes, prefabs, levels and the animation and timeline assets alike.
// Also the rule every path taken from content obeys: it stays inside the content folder. Limits: the
// cache is never refreshed from disk until ClearCache.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class ContentFiles {
public:
    using Json = nlohmann::json;

    // Lists and objects nest at most this deep in one file.
    static constexpr int kMaxDepth = 128;

    // The parsed file, or null when it does not exist. Throws ContentError on bad JSON.
    static std::shared_ptr<const Json> Read(const std::string& file);
    // Parses text with comments allowed, lists and objects nested at most kMaxDepth; throws
    // ContentError "<where>: not valid JSON: <what>" (or "<where>: lists and objects nest deeper ...").
    static Json Parse(const std::string& text, const std::string& where);
    static bool Exists(const std::string& file);
    static void ClearCache();

    // A resource or scene path from content: relative, '/'-separated, no "." or ".." parts, no
    // backslashes or drive letters. Returns what is wrong, or an empty string when it is fine.
    static std::string CheckPath(std::string_view path);
};

}  // namespace eng
