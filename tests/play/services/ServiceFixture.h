// Shared helpers of the services tests: the harness booted from scene 0 as a player's copy starts,
// or the game scene at a chosen level, and filters over the SDK's and the publisher's call records.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/IAnalyticsSdk.h"
#include "tests/support/PlayHarness.h"

namespace services_test {

inline PlayHarness::Options BootOnly() {
    PlayHarness::Options options;
    options.loadGame = false;
    return options;
}

// Loads scene 0 and runs its first frame.
inline void Boot(PlayHarness& game) {
    game.Engine().Scenes().LoadNow(0);
    game.Step();
}

// The calls whose text contains `part`, in order.
inline std::vector<std::string> Matching(const std::vector<std::string>& calls, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
}

inline int IndexOf(const std::vector<std::string>& calls, const std::string& part) {
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// An SDK whose every event fails, as a broken transport would.
class ThrowingSdk : public eng::IAnalyticsSdk {
public:
    void Initialize() override { initialized_ = true; }
    bool IsInitialized() const override { return initialized_; }
    void Progression(eng::ProgressionStatus, const std::string&) override { throw std::runtime_error("sdk down"); }
    void Progression(eng::ProgressionStatus, const std::string&, const std::string&) override {
        throw std::runtime_error("sdk down");
    }
    void Progression(eng::ProgressionStatus, const std::string&, int) override { throw std::runtime_error("sdk down"); }
    void Design(const std::string&, std::optional<float>) override { throw std::runtime_error("sdk down"); }

private:
    bool initialized_ = false;
};

}  // namespace services_test
