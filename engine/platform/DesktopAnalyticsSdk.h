// Desktop stand-in of the analytics SDK: each event is one JSON line in "analytics_sdk.jsonl" in
// the data directory. As the real SDK does, events sent before Initialize are dropped (and logged).
// Limits: no network, no batching.
#pragma once

#include <filesystem>

#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/JsonLinesFile.h"

namespace eng {

class DesktopAnalyticsSdk : public IAnalyticsSdk {
public:
    explicit DesktopAnalyticsSdk(const std::filesystem::path& dataDirectory = {});

    void SetDataDirectory(const std::filesystem::path& directory) { file_.SetDirectory(directory); }
    const JsonLinesFile& File() const { return file_; }

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void Progression(ProgressionStatus status, const std::string& name) override;
    void Progression(ProgressionStatus status, const std::string& name, const std::string& name2) override;
    void Progression(ProgressionStatus status, const std::string& name, int score) override;
    void Design(const std::string& text, std::optional<float> value = std::nullopt) override;

private:
    void Send(const std::string& call, const nlohmann::ordered_json& line);

    JsonLinesFile file_{"analytics_sdk.jsonl"};
    bool initialized_ = false;
};

}  // namespace eng
