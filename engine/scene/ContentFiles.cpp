#include "engine/scene/ContentFiles.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ContentError.h"

namespace eng {
namespace {
using DocumentCache = std::unordered_map<std::string, std::shared_ptr<const ContentFiles::Json>>;
DocumentCache& Cache() {
    // Never destroyed: freeing every parsed document one node at a time at exit is a tenth of a
    // short run's time, for memory the process hands back whole anyway.
    static DocumentCache* cache = new DocumentCache();
    return *cache;
}

// The whole file in one read, or nullopt when it cannot be opened.
std::optional<std::string> ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string text;
    std::streamoff size = in.tellg();
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(text.data(), size);
        text.resize(static_cast<size_t>(in.gcount()));
    }
    return text;
}

// The usual document builder, with a count of open lists and objects: walks over the document
// recurse, so a file nested thousands deep must stop here rather than overflow the stack later.
class DepthCapped : public nlohmann::detail::json_sax_dom_parser<ContentFiles::Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<ContentFiles::Json>;
    DepthCapped(ContentFiles::Json& out, const std::string& file) : Base(out, true), file_(file) {}
    bool start_object(std::size_t n) { return Enter() && Base::start_object(n); }
    bool start_array(std::size_t n) { return Enter() && Base::start_array(n); }
    bool end_object() { return Leave() && Base::end_object(); }
    bool end_array() { return Leave() && Base::end_array(); }

private:
    bool Enter() {
        if (++depth_ > ContentFiles::kMaxDepth)
            throw ContentError(Str(file_, ": lists and objects nest deeper than ", ContentFiles::kMaxDepth));
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    const std::string& file_;
    int depth_ = 0;
};
}  // namespace

std::shared_ptr<const ContentFiles::Json> ContentFiles::Read(const std::string& file) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::optional<std::string> text = ReadText(file);
    if (!text) return nullptr;
    Json parsed = Parse(*text, file);
    auto shared = std::make_shared<const Json>(std::move(parsed));
    cache.emplace(file, shared);
    return shared;
}

ContentFiles::Json ContentFiles::Parse(const std::string& text, const std::string& where) {
    try {
        Json parsed;
        DepthCapped sax(parsed, where);
        Json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true, true);
        return parsed;
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw ContentError(Str(where, ": not valid JSON: ", what));
    }
}

bool ContentFiles::Exists(const std::string& file) {
    if (Cache().count(file)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

void ContentFiles::ClearCache() { Cache().clear(); }

std::string ContentFiles::CheckPath(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "the path must be relative to the content folder";
    if (path.find('\\') != std::string_view::npos) return "use '/' between folders, not '\\'";
    if (path.find(':') != std::string_view::npos) return "the path must not name a drive or scheme";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty()) return "the path has an empty folder name";
        if (part == "." || part == "..") return "the path must stay inside the content folder (no \".\" or \"..\")";
        start = end + 1;
    }
    return {};
}

}  // namespace eng
