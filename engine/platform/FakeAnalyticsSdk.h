// Scripted analytics SDK for tests: records every call with its arguments, initialised or not, so
// a test can see what was sent too early. Limits: keeps nothing else.
#pragma once

#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

class FakeAnalyticsSdk : public IAnalyticsSdk {
public:
    const std::vector<std::string>& Calls() const { return calls_.Calls(); }

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void Progression(ProgressionStatus status, const std::string& name) override;
    void Progression(ProgressionStatus status, const std::string& name, const std::string& name2) override;
    void Progression(ProgressionStatus status, const std::string& name, int score) override;
    void Design(const std::string& text, std::optional<float> value = std::nullopt) override;

private:
    CallRecorder calls_{"analytics"};
    bool initialized_ = false;
};

}  // namespace eng
