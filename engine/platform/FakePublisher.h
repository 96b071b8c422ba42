// Scripted publisher service for tests: records every call with its arguments; the consent state
// and the pause-music event are set by the test. Limits: keeps nothing else.
#pragma once

#include "engine/platform/IPublisher.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/ServiceEvent.h"

namespace eng {

class FakePublisher : public IPublisher {
public:
    void SetConsentState(int state) { consent_ = state; }
    void RaisePauseMusic(bool paused) { pauseMusic_.Raise(paused); }
    const std::vector<std::string>& Calls() const { return calls_.Calls(); }

    void Setup() override;
    void LevelUp(int level, const ServiceParams& params) override;
    void MissionStarted(int mission, const ServiceParams& params) override;
    void MissionComplete(const ServiceParams& params) override;
    void MissionFailed(const ServiceParams& params) override;
    void CustomEvent(int64_t targetMask, const std::string& name, const ServiceParams& params, bool timed,
                     bool internal) override;
    int SubscribePauseMusic(std::function<void(bool)> handler) override;
    void UnsubscribePauseMusic(int token) override { pauseMusic_.Unsubscribe(token); }
    int ConsentState() const override { return consent_; }
    void ShowPrivacySettings() override;
    void ShowRateUs() override;

private:
    CallRecorder calls_{"publisher"};
    ServiceEvent<bool> pauseMusic_;
    int consent_ = 0;
};

}  // namespace eng
