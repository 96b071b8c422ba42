// The analytics SDK: initialised once, then progression events (start, complete, fail of a named
// level, with an optional second name or an integer score) and design events (a text with an
// optional value). Limits: nothing is returned; events before initialisation are dropped.
#pragma once

#include <optional>
#include <string>

namespace eng {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ProgressionStatusName(ProgressionStatus status);

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Progression(ProgressionStatus status, const std::string& name) = 0;
    virtual void Progression(ProgressionStatus status, const std::string& name, const std::string& name2) = 0;
    virtual void Progression(ProgressionStatus status, const std::string& name, int score) = 0;
    virtual void Design(const std::string& text, std::optional<float> value = std::nullopt) = 0;

    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
