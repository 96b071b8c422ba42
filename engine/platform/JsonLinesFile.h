// Appends one JSON object per line to a file in the data directory (the analytics stand-ins' event
// logs). Each line goes out in one write and is flushed, so a crash loses at most the line being
// written. Limits: with no directory set the lines are only kept in memory; a file that cannot be
// opened is logged once and the lines are kept in memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

    void SetDirectory(const std::filesystem::path& directory);
    std::filesystem::path Path() const;
    void Append(const nlohmann::ordered_json& line);
    // Every line appended in this run, oldest first.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string fileName_;
    std::filesystem::path directory_;
    std::vector<std::string> lines_;
    bool warned_ = false;
};

}  // namespace eng
