// Scripted advert service for tests: records every call with its arguments and answers as the test
// says. Shown adverts stay open until the test ends them with Finish; the request book still keeps
// every request to one terminal callback. Limits: no timing of its own.
#pragma once

#include "engine/platform/AdRequests.h"
#include "engine/platform/IAdverts.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/ServiceEvent.h"

namespace eng {

class FakeAdverts : public IAdverts {
public:
    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    void SetInterstitialWillShow(bool willShow) { interstitialWillShow_ = willShow; }
    void SetBannerAnswer(bool shows) { bannerAnswer_ = shows; }
    void SetBannerHeight(int pixels) { bannerHeight_ = pixels; }

    // Ends a request as the service would; false when it had already ended.
    bool Finish(uint64_t requestId, AdOutcome outcome, const std::string& error = {});
    bool FinishLast(AdOutcome outcome, const std::string& error = {});
    uint64_t LastRequest() const { return lastRequest_; }
    void RaiseBannerStatus(int pixels) { bannerStatus_.Raise(pixels); }
    void RaisePauseMusic(bool paused) { pauseMusic_.Raise(paused); }

    const std::vector<std::string>& Calls() const { return calls_.Calls(); }
    const AdRequests& Requests() const { return requests_; }

    void Setup() override;
    bool ShowBanner() override;
    bool HideBanner() override;
    int BannerHeight() const override { return bannerHeight_; }
    int SubscribeBannerStatus(std::function<void(int)> handler) override;
    void UnsubscribeBannerStatus(int token) override { bannerStatus_.Unsubscribe(token); }
    bool ShowInterstitial(const std::string& placement, AdCallback done) override;
    bool IsRewardedReady() const override { return rewardedReady_; }
    void ShowRewarded(const std::string& placement, AdCallback done) override;
    int SubscribePauseMusic(std::function<void(bool)> handler) override;
    void UnsubscribePauseMusic(int token) override { pauseMusic_.Unsubscribe(token); }

private:
    CallRecorder calls_{"adverts"};
    AdRequests requests_{"adverts"};
    ServiceEvent<int> bannerStatus_;
    ServiceEvent<bool> pauseMusic_;
    bool rewardedReady_ = true;
    bool interstitialWillShow_ = true;
    bool bannerAnswer_ = true;
    int bannerHeight_ = 0;
    uint64_t lastRequest_ = 0;
};

}  // namespace eng
